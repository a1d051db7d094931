// The shipped asset folder as a whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/support/ascii_case.h"

namespace engine {
namespace {

// Pictures are looked up by name whatever its case, and a folder copied to a disk that ignores case keeps
// only one of two such files, so which of them shows would depend on the machine.
TEST(ShippedAssets, NoTwoFilesDifferOnlyInCase) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(root, nullptr);
  std::map<std::string, std::string> byLowerName;
  std::vector<std::string> clashes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string path = std::filesystem::relative(entry.path(), root).generic_string();
    auto [seen, added] = byLowerName.emplace(engine::AsciiLower(path), path);
    if (!added) clashes.push_back(seen->second + " and " + path);
  }
  EXPECT_GT(byLowerName.size(), 100u) << "the whole folder was read";
  EXPECT_TRUE(clashes.empty()) << clashes.front() << " (" << clashes.size() << " in all)";
}

}  // namespace
}  // namespace engine
