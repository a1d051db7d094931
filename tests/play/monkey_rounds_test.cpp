// A monkey dropped into a round played by aiming must play it to its end, won or lost, by its own random aim
// and fire: random taps alone pause or leave a round long before it ends, and its results go untried.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "play/app_fixture.h"

namespace app {
namespace {

struct Round {
  std::uint64_t seed;
  const char* result;  // the screen that ends it
};

// One seed that clears the first stage and one that loses it, each within the monkey's steps.
constexpr Round kRounds[] = {{3, "RicochetMain/StageResultSuccess"}, {15, "RicochetMain/StageResultFailed"}};
constexpr int kSteps = 120;

class MonkeyRounds : public testing::AppRun, public ::testing::WithParamInterface<Round> {};

TEST_P(MonkeyRounds, PlaysTheFirstRicochetStageToItsResult) {
  const Round& round = GetParam();
  ASSERT_TRUE(Start(round.seed, false));
  ASSERT_TRUE(driver->Until("home"));
  ASSERT_TRUE(driver->Tap("Ricochet"));
  ASSERT_TRUE(driver->Until("Ricochet"));
  ASSERT_TRUE(driver->Tap("Play"));
  ASSERT_TRUE(driver->Until("OK", 20)) << driver->Error();
  ASSERT_TRUE(driver->Tap("OK"));
  ASSERT_TRUE(driver->Until("Items", 30)) << driver->Error();
  nlohmann::json answer = nlohmann::json::parse(driver->Execute("monkey " + std::to_string(kSteps)));
  ASSERT_TRUE(driver->LastOk()) << answer.dump();
  bool reached = false;
  for (const auto& screen : answer["visited"])
    reached = reached || screen == round.result;
  EXPECT_TRUE(reached) << answer.dump();
  EXPECT_TRUE(driver->ReachHome()) << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRounds, ::testing::ValuesIn(kRounds),
                         [](const auto& test) { return "Seed" + std::to_string(test.param.seed); });

}  // namespace
}  // namespace app
