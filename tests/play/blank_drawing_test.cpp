// The long monkey draws most of its runs to a device that keeps no pixels. That is only worth its speed while
// such a run plays exactly as a drawn one: the same screens, controls in the same places, the same record.
// Each run is a process of its own from an empty data folder, as each seed of the long monkey is.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "support/test_folder.h"

namespace app {
namespace {

#ifdef PENTACADE_PLAYTEST

// The playtest tool's answers to the script, one a line.
std::string Play(const std::filesystem::path& script, bool drawPixels) {
  std::string command = std::string(PENTACADE_PLAYTEST) + " --seed 31" + (drawPixels ? "" : " --no-pixels") + " " +
                        script.string() + " 2>/dev/null";
  std::string answers;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return answers;
  std::array<char, 4096> chunk{};
  while (size_t got = std::fread(chunk.data(), 1, chunk.size(), pipe))
    answers.append(chunk.data(), got);
  EXPECT_EQ(pclose(pipe), 0) << answers;
  return answers;
}

TEST(BlankDrawing, PlaysAsADrawnRunDoes) {
  std::filesystem::path folder = testing_support::FreshTestFolder("blank");
  std::filesystem::create_directories(folder);
  std::filesystem::path script = folder / "monkey.play";
  std::ofstream(script) << "until home\nmonkey 80\nlook\nrecord\nhome\nlook\nrecord\n";
  std::string drawn = Play(script, true);
  std::string blank = Play(script, false);
  EXPECT_NE(drawn.find("\"visited\""), std::string::npos) << drawn;
  EXPECT_EQ(drawn, blank);
  std::filesystem::remove_all(folder);
}

#endif

}  // namespace
}  // namespace app
