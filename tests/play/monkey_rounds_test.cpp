// A monkey dropped into a round must play it to its end by its own random input: random taps alone pause or
// leave a round long before it ends, and its results go untried.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play/app_fixture.h"

namespace app {
namespace {

// Each seed was picked for reaching that result within the steps.
struct Round {
  const char* name;
  std::vector<const char*> start;  // from the home screen into play
  std::uint64_t seed;
  const char* result;  // the screen that ends it
};

const std::vector<const char*> kFirstRicochetStage = {"tap Ricochet", "until Ricochet", "tap Play",
                                                      "until OK 20",  "tap OK",         "until Items 30"};
const Round kRounds[] = {
    {"RicochetStageWon", kFirstRicochetStage, 2, "RicochetMain/StageResultSuccess"},
    {"RicochetStageLost", kFirstRicochetStage, 14, "RicochetMain/StageResultFailed"},
    {"BallShooter", {"tap BallShooter", "until HowToPlay", "tap Play"}, 4, "BallShooter/GameOver"},
    {"BlockSnake", {"tap BlockSnake", "until HowToPlay", "tap Play"}, 3, "Game/Result"},
};
constexpr int kSteps = 200;

class MonkeyRounds : public testing::AppRun, public ::testing::WithParamInterface<Round> {};

TEST_P(MonkeyRounds, PlaysARoundToItsResult) {
  const Round& round = GetParam();
  ASSERT_TRUE(Start(round.seed, false));
  ASSERT_TRUE(driver->Until("home"));
  for (const char* command : round.start) {
    driver->Execute(command);
    ASSERT_TRUE(driver->LastOk()) << command << ": " << driver->Error();
  }
  nlohmann::json answer = nlohmann::json::parse(driver->Execute("monkey " + std::to_string(kSteps)));
  ASSERT_TRUE(driver->LastOk()) << answer.dump();
  bool reached = false;
  for (const auto& screen : answer["visited"])
    reached = reached || screen == round.result;
  EXPECT_TRUE(reached) << answer.dump();
  EXPECT_TRUE(driver->ReachHome()) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, MonkeyRounds, ::testing::ValuesIn(kRounds),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace app
