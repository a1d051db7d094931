/*
 * Plays tweens of scale, position, alpha and whole transforms, and checks their progress, their
 * finish callbacks and the values they leave on the object. A tween is either added and configured
 * by hand, then started with PlayForward, or set up and started in one call by a static Begin.
 * Frames and RunFor then move time on, and the factor runs from 0 at the start to 1 at the end.
 * Values read halfway get a tolerance because time moves in frames, while runs slightly longer
 * than the tween can expect the exact end value.
 */
#include "framework/tween/tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "framework/world.h"

namespace QIB::Tween {
namespace {

class Tweens : public testing::World {
 protected:
  // Returns a scale tween that is live but not yet playing, so a test can still set delay, easing
  // or time source before it starts. The end scale is 2, which the object reaches at factor 1.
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
  // One frame would be enough to finish; the extra ones would show a callback raised again.
  Frames(3);
  EXPECT_EQ(tween.TweenFactor(), 1.0f);
  EXPECT_EQ(tween.GetTransform().LocalScale(), (engine::Vec2{2, 2}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(Tweens, ARemovedFinishCallbackIsNotCalledAndTheOthersRunInOrder) {
  ScaleTweener& tween = Make(0.5f);
  std::vector<int> calls;
  tween.AddOnFinished([&] { calls.push_back(1); });
  // The returned handle is what RemoveOnFinished needs to find this callback again.
  auto second = tween.AddOnFinished([&] { calls.push_back(2); });
  tween.AddOnFinished([&] { calls.push_back(3); });
  tween.RemoveOnFinished(second);
  tween.PlayForward();
  RunFor(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_TRUE(tween.IsFinish());
}

TEST_F(Tweens, PingPongIsBackAtTheStartAfterTwoPassesAndNeverFinishes) {
  ScaleTweener& tween = Make(1, LoopStyle::PingPong);
  int finished = 0;
  tween.AddOnFinished([&] { ++finished; });
  tween.PlayForward();
  // One second out and one second back bring the factor to 0 again, and the tween stays enabled to
  // go on.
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
  // The curve is symmetric, so a steeper one still passes through 0.5 at the middle but lies lower
  // at a quarter.
  EXPECT_NEAR(tween.Ease(0.5f), 0.5f, 1e-6);
  EXPECT_LT(tween.Ease(0.25f), plain);
  tween.m_easeType = Type::BounceIn;
  // At 0.2 the curve is still in its first arc, a plain parabola: 7.5685 * 0.2 * 0.2 is about
  // 0.303.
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
  // 0.4 seconds is still within the delay of 0.5, so the factor has not moved.
  EXPECT_EQ(tween.TweenFactor(), 0.0f);
  tween.PlayReverse();
  RunFor(0.25);
  EXPECT_LT(tween.TweenFactor(), 0.9f);
}

TEST_F(Tweens, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
  ScaleTweener& free = Make(1);
  ScaleTweener& held = Make(1);
  // Only this tween is tied to game time. The other keeps the default, which ignores the time
  // scale and so reaches half its length during the pause.
  held.m_ignoreTimeScale = false;
  engine.SetTimeScale(0);
  free.PlayForward();
  held.PlayForward();
  RunFor(0.5);
  EXPECT_NEAR(free.TweenFactor(), 0.5f, 0.05f);
  EXPECT_EQ(held.TweenFactor(), 0.0f);
}

TEST_F(Tweens, PlayAdvancesAPhysicsStepTweenAtOnce) {
  ScaleTweener& tween = Make(0);
  tween.m_usePhysicsStep = true;
  int finished = 0;
  tween.AddOnFinished([&] { ++finished; });
  // The play call makes the first advance itself, and at zero length that one advance also
  // finishes the tween, raises the callback and disables it.
  tween.PlayForward();  // no frame and no physics step yet
  EXPECT_EQ(tween.TweenFactor(), 1.0f);
  EXPECT_EQ(tween.GetTransform().LocalScale(), (engine::Vec2{2, 2}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(tween.Enabled());
}

TEST_F(Tweens, APositionTweenMovesAnInterfaceRectangleByItsAnchoredPosition) {
  engine::Object& panel = engine.CreateObject("panel");
  panel.MakeRect().SetAnchoredPosition({10, 20});
  engine.FlushCreated();
  PositionTweener* move = PositionTweener::Begin(panel, 1, {110, 20});
  // Begin takes the start from where the rectangle lies now, so the caller gives only the length
  // and the goal.
  EXPECT_EQ(move->m_fromPosition, (engine::Vec2{10, 20}));
  RunFor(1.1);
  EXPECT_EQ(panel.Rect()->AnchoredPosition(), (engine::Vec2{110, 20}));
}

TEST_F(Tweens, AnAlphaTweenFadesASpriteAWorldLabelAndAnInterfaceGroup) {
  engine::Object& sprite = engine.CreateObject("sprite");
  sprite.Add<engine::SpriteRenderer>().SetColor({1, 0.5f, 0, 1});
  engine::Object& label = engine.CreateObject("label");
  label.Add<engine::WorldText>().SetColor({0, 0, 1, 1});
  engine::Object& group = engine.CreateObject("group");
  group.Add<engine::CanvasGroup>();
  engine.FlushCreated();
  for (engine::Object* object : {&sprite, &label, &group}) {
    AlphaTweener* fade = AlphaTweener::Begin(*object, 1, 0);
    ASSERT_NE(fade, nullptr);
    // The starting alpha is read from whichever component the object carries: sprite, text or
    // canvas group.
    EXPECT_EQ(fade->from, 1.0f);
  }
  RunFor(0.5);
  EXPECT_NEAR(sprite.Get<engine::SpriteRenderer>()->GetColor().a, 0.5f, 0.05f);
  // Alpha is set aside for the comparison, which shows that the fade leaves red, green and blue
  // alone.
  EXPECT_EQ(sprite.Get<engine::SpriteRenderer>()->GetColor().WithAlpha(1), (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_NEAR(label.Get<engine::WorldText>()->GetColor().a, 0.5f, 0.05f);
  EXPECT_NEAR(group.Get<engine::CanvasGroup>()->Alpha(), 0.5f, 0.05f);
  RunFor(0.6);
  EXPECT_EQ(sprite.Get<engine::SpriteRenderer>()->GetColor().a, 0.0f);
  EXPECT_EQ(label.Get<engine::WorldText>()->GetColor().a, 0.0f);
}

TEST_F(Tweens, BeginReusesTheGroupZeroTweenAndAZeroLengthEndsAtOnce) {
  engine::Object& object = engine.CreateObject("o");
  auto& grouped = object.Add<ScaleTweener>();
  // Begin looks for a tween of group 0, so this one does not match and a new one is added beside
  // it.
  grouped.m_tweenGroup = 2;
  engine.FlushCreated();
  ScaleTweener* begun = ScaleTweener::Begin(object, 1, {3, 3});
  EXPECT_NE(begun, &grouped);  // a tween of another group is left alone
  EXPECT_TRUE(begun->Enabled());
  RunFor(0.5);
  // Halfway from scale 1 to 3 is 2.
  EXPECT_NEAR(object.GetTransform().LocalScale().x, 2, 0.05);
  // The earlier tween is taken over in the middle of its run. With zero length the end scale is
  // set within the call, before another frame passes.
  EXPECT_EQ(ScaleTweener::Begin(object, 0, {5, 5}), begun);
  EXPECT_EQ(object.GetTransform().LocalScale(), (engine::Vec2{5, 5}));
  EXPECT_FALSE(begun->Enabled());
  // On an object not yet shown, the new tween still runs once it is.
  engine::Object& fresh = engine.CreateObject("fresh");
  // Begin comes before FlushCreated here, so the tween is set up on an object that is not live
  // yet.
  PositionTweener* move = PositionTweener::Begin(fresh, 0.5f, {4, 0});
  engine.FlushCreated();
  RunFor(0.6);
  EXPECT_EQ(fresh.GetTransform().LocalPosition(), (engine::Vec2{4, 0}));
  EXPECT_FALSE(move->Enabled());
  // A finished, disabled tween can be sent on to a new goal, and starts again by this call alone.
  move->MoveTo({0, 2});
  RunFor(0.6);
  EXPECT_EQ(fresh.GetTransform().LocalPosition(), (engine::Vec2{0, 2}));
}

TEST_F(Tweens, ATransformTweenFollowsItsTargetAndCanAdoptIt) {
  engine::Object& target = engine.CreateObject("target");
  target.GetTransform().SetPosition({10, 0});
  target.GetTransform().SetRotation(90);
  target.GetTransform().SetLocalScale(2);
  engine::Object& mover = engine.CreateObject("mover");
  mover.GetTransform().SetRotation(-90);
  engine.FlushCreated();
  TransformTweener* tween = TransformTweener::Begin(mover, 1, target);
  // Set after Begin, which is early enough because the flag matters only when the tween ends.
  tween->m_parentWhenFinished = true;
  RunFor(0.5);
  // Halfway to the target at x = 10.
  EXPECT_NEAR(mover.GetTransform().Position().x, 5, 0.2);
  target.GetTransform().SetPosition({20, 0});  // the end follows the target
  RunFor(0.6);
  EXPECT_EQ(mover.Parent(), &target);
  // The target moved during the run, so the end is 20 and not the 10 it had at the start. Becoming
  // a child of the target, which has scale 2 and its own rotation, does not shift the mover in the
  // world.
  EXPECT_NEAR(mover.GetTransform().Position().x, 20, 1e-4);
  EXPECT_NEAR(std::fabs(mover.GetTransform().Rotation()), 90, 1e-3);
  // Without a target nothing moves.
  engine::Object& idle = engine.CreateObject("idle");
  auto& none = idle.Add<TransformTweener>();
  engine.FlushCreated();
  none.PlayForward();
  RunFor(1.1);
  EXPECT_EQ(idle.GetTransform().Position(), (engine::Vec2{0, 0}));
}

}  // namespace
}  // namespace QIB::Tween
