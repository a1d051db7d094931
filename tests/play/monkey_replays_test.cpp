// Seeds of the long monkey that once failed, each cut down to its failing step (a shorter monkey plays the
// same first steps). Each must now play through and still find its way home at time scale 1.
#include <gtest/gtest.h>

#include <string>

#include "play/app_fixture.h"

namespace app {
namespace {

struct Replay {
  std::uint64_t seed;
  int steps;
  const char* fault;
};

// Seed 126: a random tap landed on the quit panel's "Leave" and the application left, so no way home was
// left either; random taps and drags now keep off the controls the monkey never presses.
constexpr Replay kReplays[] = {{126, 99, "a random tap confirmed quitting"}};

class MonkeyReplays : public testing::AppRun, public ::testing::WithParamInterface<Replay> {};

TEST_P(MonkeyReplays, PlaysThroughAndFindsTheWayHome) {
  const Replay& replay = GetParam();
  ASSERT_TRUE(Start(replay.seed, false));
  ASSERT_TRUE(driver->Until("home"));
  std::string answer = driver->Execute("monkey " + std::to_string(replay.steps));
  EXPECT_TRUE(driver->LastOk()) << replay.fault << ": " << answer;
  EXPECT_TRUE(driver->ReachHome()) << replay.fault << ": " << driver->Error();
  EXPECT_EQ(driver->CaughtErrors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyReplays, ::testing::ValuesIn(kReplays),
                         [](const auto& test) { return "Seed" + std::to_string(test.param.seed); });

}  // namespace
}  // namespace app
