/*
 * Drives an Animator built from three small clips and checks which state plays, how far it has
 * come and which events fired. The kAnimState integer picks a numbered state, while a state added
 * without a number is reached by Play. Clip events append to one shared log, so their order and
 * count can be compared after a run. The engine must flush its created objects before the first
 * state is read.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

TEST(Keyframes, HoldOutsideTheKeysAndEaseBetweenThem) {
  std::vector<Keyframe<float>> keys{{0, 0, Ease::Linear}, {1, 10, Ease::InQuad}, {2, 20}};
  EXPECT_EQ(SampleKeys(keys, -1), 0);
  EXPECT_FLOAT_EQ(SampleKeys(keys, 0.5f), 5);
  EXPECT_FLOAT_EQ(SampleKeys(keys, 1.5f), 12.5f);
  EXPECT_EQ(SampleKeys(keys, 3), 20);
  EXPECT_EQ(SampleKeys(std::vector<Keyframe<float>>{}, 1), 0);
}

class Animators : public testing::TweenFixture {
 protected:
  // A panel's in and out states, as the screens' switch waits on them.
  Animator& MakePanel(Object& object) {
    // Events sit on the first and the last key time, so the tests also cover the two edges of a
    // clip.
    AnimationClip in{
        .name = "In",
        .length = 0.5f,
        .tracks = {ScaleTrack({{0, {0, 0}}, {0.5f, {1, 1}}})},
        .events = {{0, [this] { log.emplace_back("in starts"); }}, {0.5f, [this] { log.emplace_back("in ends"); }}}};
    AnimationClip out{
        .name = "Out",
        .length = 0.25f,
        .tracks = {ScaleTrack({{0, {1, 1}}, {0.25f, {0, 0}}}), RotationTrack({{0, 0}, {0.25f, 90}}, "Icon")}};
    AnimationClip idle{
        .name = "Idle", .length = 0.5f, .loop = true, .events = {{0.25f, [this] { log.emplace_back("beat"); }}}};
    // The second argument of AddState is the kAnimState value that selects the state: 0 for In, 1
    // for Out. Idle gets none.
    auto& animator = object.Add<Animator>();
    animator.AddState(in, 0);
    animator.AddState(out, 1);
    animator.AddState(idle);
    return animator;
  }
  // Written by the clip events through the captured fixture.
  std::vector<std::string> log;
};

TEST_F(Animators, AnimStateChoosesTheStateAndEventsFireOnceAtTheirTimes) {
  Object& icon = box.CreateChild("Icon");
  Animator& animator = MakePanel(box);
  engine.FlushCreated();
  // Nothing has set kAnimState yet, and the state numbered 0 is the one that starts.
  EXPECT_EQ(animator.CurrentState(), "In");
  EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.5f);
  RunFor(0.25);
  EXPECT_NEAR(box.GetTransform().LocalScale().x, 0.5f, 0.02f);
  // This takes the clock to 0.75 s, past the 0.5 s clip: the end event must not fire again on the
  // extra frames, and the scale must hold its last key.
  RunFor(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"in starts", "in ends"}));
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(1, 1));

  animator.SetInteger(kAnimState, 1);
  EXPECT_EQ(animator.CurrentState(), "Out");
  RunFor(0.25);
  EXPECT_EQ(icon.GetTransform().LocalRotation(), 90) << "a track may drive a child by its path";
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(0, 0));
  // A restart would put the state time back to 0 instead of leaving it at the clip's full 0.25 s.
  animator.SetInteger(kAnimState, 1);
  EXPECT_FLOAT_EQ(animator.StateTime(), 0.25f) << "setting the same value does not restart";
}

TEST_F(Animators, LoopingStatesRepeatTheirEventsAndShowingRestartsTheSelectedState) {
  Animator& animator = MakePanel(box);
  engine.FlushCreated();
  Frames(1);
  animator.Play("Idle");
  // Drops what In logged in its first frame, so that only beats are counted.
  log.clear();
  // The beat is at 0.25 s of a 0.5 s loop, so it falls at 0.25, 0.75 and 1.25 s: three times
  // within 1.3 s.
  RunFor(1.3);
  EXPECT_EQ(log, (std::vector<std::string>{"beat", "beat", "beat"}));
  EXPECT_TRUE(animator.IsPlaying());

  box.SetActive(false);
  animator.SetInteger(kAnimState, 1);
  EXPECT_EQ(animator.CurrentState(), "Idle") << "a hidden animator stands still";
  // The value set while hidden is kept and takes effect here, with the new state starting from
  // time 0.
  box.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Out");
  EXPECT_EQ(animator.StateTime(), 0);
}

TEST_F(Animators, UnscaledAnimatorsPlayAtTimeScaleZero) {
  Animator& animator = MakePanel(box);
  engine.FlushCreated();
  engine.SetTimeScale(0);
  RunFor(1);
  EXPECT_EQ(animator.StateTime(), 0);
  animator.SetUnscaled(true);
  // One second of real time outlasts the 0.5 s clip In, which does not loop, so it has ended
  // although game time still stands.
  RunFor(1);
  EXPECT_FALSE(animator.IsPlaying());
}

}  // namespace
}  // namespace engine
