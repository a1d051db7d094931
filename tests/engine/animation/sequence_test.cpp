/*
 * Builds sequences of tweens on the fixture's box, advances the engine by 60ths of a second and
 * compares the transforms and callback logs with times worked out by hand. Append places a part
 * after everything so far, Join starts it together with the part before it, and the Insert form
 * takes a time from the sequence's start. A sequence counts as one tween for replacing, killing
 * and completing. The punch, shake and jump helpers are tested here as well, the shakes also for
 * repeating from a given random source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/random.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using Sequences = testing::TweenFixture;

TEST_F(Sequences, PartsRunInTurnAndChainedPartsOfOnePropertyHandOver) {
  std::vector<std::string> steps;
  Sequence grow = TweenSequence(box);
  // Timeline: growth runs from 0 to 0.25 s and the turn from 0 to 0.5, so the shrinking runs from
  // 0.5 to 0.75. The "shrunk" callback follows at 0.75, the interval ends at 1.0, and "early"
  // fires at 0.1 although it is added late.
  grow.Append(TweenScale(box, {.to = 1.5f, .seconds = 0.25f, .ease = Ease::Linear}))
      .Join(TweenRotation(box, {.to = 90, .seconds = 0.5f, .ease = Ease::Linear}))
      .Append(TweenScale(box, {.to = 1.0f, .seconds = 0.25f, .ease = Ease::Linear}))
      .AppendCallback([&] { steps.emplace_back("shrunk"); })
      .AppendInterval(0.25f)
      .InsertCallback(0.1f, [&] { steps.emplace_back("early"); })
      .OnComplete([&] { steps.emplace_back("done"); });
  EXPECT_NEAR(grow.Length(), 1.0, 1e-6);
  RunFor(0.25);
  EXPECT_NEAR(box.GetTransform().LocalScale().x, 1.5f, 1e-4f);
  EXPECT_EQ(steps, (std::vector<std::string>{"early"}));
  RunFor(0.25);
  EXPECT_NEAR(box.GetTransform().LocalScale().x, 1.5f, 1e-4f) << "an append waits for the joined turn too";
  EXPECT_NEAR(box.GetTransform().LocalRotation(), 90.0f, 1e-3f);
  // Nine frames are 0.15 s, or 0.6 of the shrinking part: 1.5 - 0.6 * 0.5 = 1.2.
  Frames(9);
  EXPECT_NEAR(box.GetTransform().LocalScale().x, 1.2f, 1e-4f);
  // Six more frames reach 0.75 s, the end of the shrinking part and the moment of its callback.
  Frames(6);
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(1, 1));
  EXPECT_EQ(steps, (std::vector<std::string>{"early", "shrunk"}));
  RunFor(0.25);
  EXPECT_EQ(steps, (std::vector<std::string>{"early", "shrunk", "done"}));
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Sequences, AYoyoSequenceRunsBackThroughItsParts) {
  Sequence there = TweenSequence(box, {.loops = 2, .loop = LoopMode::Yoyo});
  there.Append(TweenLocalMoveX(box, {.to = 1, .seconds = 0.5f, .ease = Ease::Linear}))
      .Append(TweenLocalMoveY(box, {.to = 1, .seconds = 0.5f, .ease = Ease::Linear}));
  // One pass takes 1 s, so 1.25 s is a quarter into the way back, at 0.75 s of the timeline. There
  // the x part is still complete and the y part is half done.
  RunFor(1.25);
  EXPECT_NEAR(box.GetTransform().LocalPosition().x, 1.0f, 1e-4f);
  EXPECT_NEAR(box.GetTransform().LocalPosition().y, 0.5f, 1e-4f);
  RunFor(0.75);
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vec2(0, 0));
  EXPECT_FALSE(there.IsActive());
}

TEST_F(Sequences, AreReplacedAndKilledAsOne) {
  int completed = 0;
  Sequence pulse = TweenSequence(box);
  pulse.Append(TweenScale(box, {.to = 2.0f, .seconds = 0.5f}))
      .Append(TweenLocalMoveX(box, {.to = 3, .seconds = 0.5f}))
      .OnComplete([&] { ++completed; });
  // Only the scale part is running at this point; the move would not start before 0.5 s.
  RunFor(0.25);
  box.GetTransform().SetLocalPosition({-2, 0});  // the second part's property
  // A sequence claims the properties of its later parts too, so setting the position ends it
  // before that part has begun.
  EXPECT_FALSE(pulse.IsActive());
  RunFor(1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vec2(-2, 0));
  EXPECT_LT(box.GetTransform().LocalScale().x, 2.0f) << "its other parts stopped with it";
  EXPECT_EQ(box.TweenedProperties(), 0);

  Sequence again = TweenSequence(box);
  again.Append(TweenScale(box, {.to = 3.0f, .seconds = 0.5f})).OnComplete([&] { ++completed; });
  // Killing without the completion flag ends the sequence without calling OnComplete.
  KillTweens(box);
  RunFor(1);
  EXPECT_FALSE(again.IsActive());
  EXPECT_EQ(completed, 0);
}

TEST_F(Sequences, APartWhoseTargetIsDestroyedDropsOutAndTheRestGoesOn) {
  Object& other = engine.CreateObject("Other");
  int completed = 0;
  Sequence both = TweenSequence(box);
  both.Append(TweenScale(other, {.to = 2.0f, .seconds = 0.5f}))
      .Join(TweenScale(box, {.to = 2.0f, .seconds = 0.5f}))
      .OnComplete([&] { ++completed; });
  RunFor(0.1);
  // The sequence belongs to box and outlives a part's target. The remaining part still reaches its
  // end, and completion is reported once.
  other.Destroy();
  RunFor(1);
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(2, 2));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

TEST_F(Sequences, PunchShakeAndJumpEndWhereTheyShould) {
  Object& shaken = engine.CreateObject("Shaken");
  Object& jumper = engine.CreateObject("Jumper");
  Object& turned = engine.CreateObject("Turned");
  shaken.GetTransform().SetLocalPosition({5, 5});
  TweenPunchScale(box, {.punch = {0.35f, 0.35f}, .seconds = 0.5f, .vibrato = 10, .elasticity = 1});
  TweenShakePosition(shaken, {.strength = {0.1f, 0.1f}, .seconds = 1});
  TweenShakeRotation(turned, {.strength = {30, 0}, .seconds = 1});
  TweenJump(jumper, {.to = {4, 0}, .power = 5, .jumps = 1, .seconds = 0.5f});
  // Extremes are gathered over 60 frames, one second, which covers the longest of the four
  // effects.
  float largestScale = 1, farthest = 0, largestTurn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    largestScale = std::max(largestScale, box.GetTransform().LocalScale().x);
    farthest = std::max(farthest, Distance(shaken.GetTransform().LocalPosition(), {5, 5}));
    largestTurn = std::max(largestTurn, std::fabs(turned.GetTransform().LocalRotation()));
    // Frame 14 is the fifteenth, so 0.25 s of the 0.5 s jump have passed: x is half of 4 and y is
    // at the full power of 5.
    if (frame == 14) {
      EXPECT_NEAR(jumper.GetTransform().LocalPosition().x, 2.0f, 1e-3f);
      EXPECT_NEAR(jumper.GetTransform().LocalPosition().y, 5.0f, 1e-3f) << "the top of the hop, half way";
    }
  }
  EXPECT_GT(largestScale, 1.3f);
  // The punch may add at most its own size, 1 + 0.35.
  EXPECT_LE(largestScale, 1.35f);
  EXPECT_GT(farthest, 0.02f);
  // Each axis may reach 0.1, so the farthest point is the diagonal, 0.1 times the square root of
  // 2, with the factor rounded up a little.
  EXPECT_LE(farthest, 0.1f * 1.4143f);
  EXPECT_GT(largestTurn, 10.0f);
  // For a rotation shake the first strength component is the largest turn in degrees.
  EXPECT_LE(largestTurn, 30.0f);
  // All effects must finish exactly where they belong, with no rest of the oscillation left, or
  // repeated use would let objects drift.
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(1, 1));
  EXPECT_EQ(shaken.GetTransform().LocalPosition(), Vec2(5, 5));
  EXPECT_EQ(turned.GetTransform().LocalRotation(), 0);
  EXPECT_EQ(jumper.GetTransform().LocalPosition(), Vec2(4, 0));
}

// The path of a shake in an engine of its own, drawing from random (none: the tweens' own generator).
std::vector<float> ShakePath(Random* random) {
  Services services;
  // Set before the engine is built from these services.
  services.random = random;
  Engine engine(services);
  engine.AddSystem<TweenSystem>();
  Object& box = engine.CreateObject("Box");
  TweenShakePosition(box, {.strength = {1, 1}, .seconds = 0.5f});
  std::vector<float> xs;
  // Thirty frames cover the whole 0.5 s shake.
  for (int i = 0; i < 30; ++i) {
    engine.RunFrame(1.0 / 60, {});
    xs.push_back(box.GetTransform().LocalPosition().x);
  }
  return xs;
}

TEST(Shakes, RepeatFromTheEnginesRandomSourceOrAFixedSeed) {
  // The two generators seeded with 7 are separate objects on purpose: a shared one would have
  // moved on after the first path and given the second different numbers.
  Random first(7), second(7), other(8);
  EXPECT_EQ(ShakePath(&first), ShakePath(&second));
  EXPECT_NE(ShakePath(&first), ShakePath(&other));
  // Without a source, each new tween system starts its own generator from the same state, so the
  // paths agree.
  EXPECT_EQ(ShakePath(nullptr), ShakePath(nullptr));
}

}  // namespace
}  // namespace engine
