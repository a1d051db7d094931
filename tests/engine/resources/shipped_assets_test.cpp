// The shipped asset folder as a whole.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Pictures are looked up by name whatever its case, and a folder copied to a disk that ignores case keeps
// only one of two such files, so which of them shows would depend on the machine.
TEST(ShippedAssets, NoTwoFilesDifferOnlyInCase) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(root, nullptr);
  std::map<std::string, std::string> byLowerName;
  std::vector<std::string> clashes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string path = std::filesystem::relative(entry.path(), root).generic_string();
    auto [seen, added] = byLowerName.emplace(Lower(path), path);
    if (!added) clashes.push_back(seen->second + " and " + path);
  }
  EXPECT_GT(byLowerName.size(), 100u) << "the whole folder was read";
  EXPECT_TRUE(clashes.empty()) << clashes.front() << " (" << clashes.size() << " in all)";
}

}  // namespace
}  // namespace engine
