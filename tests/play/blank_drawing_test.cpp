// The long monkey draws most of its runs to a device that keeps no pixels. That is only worth its speed while
// such a run plays exactly as a drawn one: the same screens, controls in the same places, the same record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play/app_fixture.h"

namespace app {
namespace {

class BlankDrawing : public testing::AppRun {
 protected:
  // The answers of a seeded monkey from an empty data folder, then of the way home and what is shown there.
  std::vector<std::string> Play(bool drawPixels) {
    Stop();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> answers;
    if (!Start(31, drawPixels)) return answers;
    for (const char* line : {"until home", "monkey 80", "look", "record", "home", "look", "record"})
      answers.push_back(driver->Execute(line));
    EXPECT_EQ(driver->CaughtErrors(), 0);
    return answers;
  }
};

TEST_F(BlankDrawing, PlaysAsADrawnRunDoes) {
  std::vector<std::string> drawn = Play(true);
  std::vector<std::string> blank = Play(false);
  ASSERT_EQ(drawn.size(), blank.size());
  for (size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i], blank[i]) << "answer " << i;
  EXPECT_NE(drawn[1].find("\"ok\":true"), std::string::npos) << drawn[1];
}

}  // namespace
}  // namespace app
