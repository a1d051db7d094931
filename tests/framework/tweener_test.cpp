#include "framework/tween/tweener.h"

#include <gtest/gtest.h>

#include "framework/world.h"

namespace QIB::Tween {
namespace {

class Tweens : public testing::World {
 protected:
  ScaleTweener& Make(float seconds, LoopStyle loop = LoopStyle::Once) {
    auto& tween = engine.CreateObject("t").Add<ScaleTweener>();
    tween.m_duration = seconds;
    tween.m_loopStyle = loop;
    tween.m_to = {2, 2};
    engine.FlushCreated();
    return tween;
  }
};

TEST_F(Tweens, ZeroDurationFinishesOnItsFirstAdvanceAndRaisesOnce) {
  ScaleTweener& tween = Make(0);
  int finished = 0;
  tween.AddOnFinished([&] { ++finished; });
  tween.PlayForward();
  Frames(3);
  EXPECT_EQ(tween.TweenFactor(), 1.0f);
  EXPECT_EQ(tween.GetTransform().LocalScale(), (engine::Vec2{2, 2}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(Tweens, PingPongIsBackAtTheStartAfterTwoPassesAndNeverFinishes) {
  ScaleTweener& tween = Make(1, LoopStyle::PingPong);
  int finished = 0;
  tween.AddOnFinished([&] { ++finished; });
  tween.PlayForward();
  RunFor(2);
  EXPECT_NEAR(tween.TweenFactor(), 0, 0.05);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(tween.Enabled());
}

TEST_F(Tweens, EasesFollowTheirCurves) {
  ScaleTweener& tween = Make(1);
  tween.m_easeType = Type::EaseInOut;
  float plain = tween.Ease(0.25f);
  tween.m_steeperCurves = true;
  EXPECT_NEAR(tween.Ease(0.5f), 0.5f, 1e-6);
  EXPECT_LT(tween.Ease(0.25f), plain);
  tween.m_easeType = Type::BounceIn;
  EXPECT_NEAR(tween.Ease(0.2f), 7.5685f * 0.04f, 1e-6);
  tween.m_easeType = Type::EaseOut;
  tween.m_steeperCurves = false;
  EXPECT_NEAR(tween.Ease(1), 1, 1e-6);
}

TEST_F(Tweens, DelayHoldsAForwardPlayAndCanBeSkippedInReverse) {
  ScaleTweener& tween = Make(1);
  tween.m_delay = 0.5f;
  tween.m_ignoreDelayAtReverse = true;
  tween.PlayForward();
  RunFor(0.4);
  EXPECT_EQ(tween.TweenFactor(), 0.0f);
  tween.PlayReverse();
  RunFor(0.25);
  EXPECT_LT(tween.TweenFactor(), 0.9f);
}

TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
  ScaleTweener& free = Make(1);
  ScaleTweener& held = Make(1);
  held.m_ignoreTimeScale = false;
  engine.SetTimeScale(0);
  free.PlayForward();
  held.PlayForward();
  RunFor(0.5);
  EXPECT_NEAR(free.TweenFactor(), 0.5f, 0.05f);
  EXPECT_EQ(held.TweenFactor(), 0.0f);
}

}  // namespace
}  // namespace QIB::Tween
