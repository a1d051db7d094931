/*
 * Checks how coroutines started on a component wait, resume and end, and how delayed calls repeat.
 * Timed writes a line to steps at each stage of its routines, so a test can tell from the list how
 * far one got. The tests advance time by running frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"

namespace engine {
namespace {

class Timed : public Component {
 public:
  Routine Count(float seconds) {
    steps.emplace_back("begin");
    co_await Seconds(seconds);
    steps.emplace_back("after seconds");
    co_await Child();
    steps.emplace_back("after child");
  }
  Routine Child() {
    co_await NextFrame();
    steps.emplace_back("child");
  }
  // Hiding the owner does not cut the routine off in mid-run: it goes on to its next co_await and
  // is not resumed from there.
  Routine EndsItsOwner() {
    co_await NextFrame();
    GetObject().SetActive(false);
    steps.emplace_back("still running to its next wait");
    co_await NextFrame();
    steps.emplace_back("never");
  }
  std::vector<std::string> steps;
};

class Routines : public ::testing::Test, public testing::EngineFixture {
 protected:
  void SetUp() override {
    engine.RegisterScene({"s", [](Scene& scene) { scene.CreateObject("Timer").Add<Timed>(); }, {}});
    engine.LoadScene("s");
    Frames(1);
    timed = engine.Find("Timer")->Get<Timed>();
  }
  Timed* timed = nullptr;
};

TEST_F(Routines, RunAtOnceToTheFirstWaitAndFollowGameTime) {
  timed->StartRoutine(timed->Count(0.5f));
  EXPECT_EQ(timed->steps, (std::vector<std::string>{"begin"}));
  engine.SetTimeScale(0);
  RunFor(2);
  EXPECT_EQ(timed->steps.size(), 1u) << "game seconds stand still at time scale 0";
  engine.SetTimeScale(1);
  // This is 36 frames. The wait of 0.5 s takes about 30, which leaves a few for the child's
  // NextFrame and the return to Count.
  RunFor(0.6);
  EXPECT_EQ(timed->steps, (std::vector<std::string>{"begin", "after seconds", "child", "after child"}));
}

TEST_F(Routines, EndWhenTheirObjectIsHiddenButNotWhenTheComponentIsDisabled) {
  timed->StartRoutine(timed->Count(0.1f));
  timed->SetEnabled(false);
  RunFor(0.5);
  EXPECT_EQ(timed->steps.back(), "after child");
  timed->steps.clear();
  timed->StartRoutine(timed->Count(0.1f));
  timed->GetObject().SetActive(false);
  // Showing the object again does not revive the routine, so "begin" stays the only step.
  timed->GetObject().SetActive(true);
  RunFor(0.5);
  EXPECT_EQ(timed->steps, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, MayHideTheirOwnObjectWhileRunning) {
  timed->StartRoutine(timed->EndsItsOwner());
  Frames(3);
  EXPECT_EQ(timed->steps, (std::vector<std::string>{"still running to its next wait"}));
}

TEST_F(Routines, DelayedCallsRepeatAndEndWithTheirOwner) {
  int calls = 0;
  timed->Invoke([&] { ++calls; }, 0.1f, 0.1f);
  // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. Stopping halfway to the sixth keeps rounding
  // from changing the count.
  RunFor(0.55);
  EXPECT_EQ(calls, 5);
  timed->Destroy();
  RunFor(0.5);
  EXPECT_EQ(calls, 5);
}

}  // namespace
}  // namespace engine
