/*
 * Exercises single tweens on the fixture's box: start, ease, delay, loops, replacement, killing
 * and completion. A helper such as TweenScale starts a tween at once and returns a handle, to
 * which callbacks and an owner can be attached. Each object has at most one tween per animated
 * property, so a newer tween or a direct set ends the older one without its completion. Time
 * advances only through RunFor and Frames, at 60 frames a second, which makes the expected values
 * exact enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using Tweens = testing::TweenFixture;

// Works for whichever object is passed; some tests use it on objects other than box.
Vec2 ScaleOfBox(Object& box) {
  return box.GetTransform().LocalScale();
}

TEST_F(Tweens, BlendAlongTheEaseAndCompleteOnceOnTime) {
  int completed = 0, updates = 0;
  Tween tween = TweenScale(box, {.from = 0.0f, .to = 2.0f, .seconds = 0.5f, .ease = Ease::Linear})
                    .OnComplete([&] { ++completed; })
                    .OnUpdate([&] { ++updates; });
  EXPECT_EQ(ScaleOfBox(box), Vec2(0, 0)) << "an explicit start is set at once";
  RunFor(0.25);
  EXPECT_NEAR(ScaleOfBox(box).x, 1.0f, 1e-4f);
  EXPECT_TRUE(tween.IsActive());
  RunFor(0.25);
  EXPECT_EQ(ScaleOfBox(box), Vec2(2, 2));
  EXPECT_EQ(completed, 1);
  // Half a second is 30 frames, and the frame that completes the tween still counts as an update.
  EXPECT_EQ(updates, 30);
  // Runs on past the end to show that neither callback nor value is touched again.
  RunFor(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill();  // harmless once ended
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

TEST_F(Tweens, StartFromTheCurrentValueAfterTheDelayAndMoveRelatively) {
  box.GetTransform().SetLocalPosition({1, 1});
  // With relative set, the target is an offset added to the start value, not a position.
  TweenLocalMove(box, {.to = {2, 0}, .seconds = 0.5f, .delay = 0.5f, .ease = Ease::Linear, .relative = true});
  RunFor(0.25);
  // The raw setter leaves the pending tween alone, whereas SetLocalPosition would end it.
  box.GetTransform().SetLocalPositionRaw({3, 1});  // moved by something that does not own the property
  // The clock is now at 0.75 s, 0.25 s after the delay and so half way through the blend: 3 + 0.5
  // * 2 = 4. Had the start been read at creation, x would be 2.
  RunFor(0.5);
  EXPECT_NEAR(box.GetTransform().LocalPosition().x, 4.0f, 1e-4f) << "the start is read when the delay ends";
  RunFor(0.25);
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vec2(5, 1));
}

TEST_F(Tweens, ANewTweenOrADirectSetReplacesTheRunningOneWithoutItsCompletion) {
  std::vector<std::string> done;
  Tween first = TweenScale(box, {.to = 3.0f, .seconds = 1}).OnComplete([&] { done.emplace_back("first"); });
  TweenRotation(box, {.to = 90, .seconds = 0.5f}).OnComplete([&] { done.emplace_back("turn"); });
  RunFor(0.25);
  // TweenScaleY drives the same property as TweenScale, so it replaces the whole scale tween,
  // while the rotation runs on.
  TweenScaleY(box, {.to = 0.5f, .seconds = 0.5f}).OnComplete([&] { done.emplace_back("second"); });
  EXPECT_FALSE(first.IsActive());
  RunFor(1);
  EXPECT_EQ(done, (std::vector<std::string>{"turn", "second"})) << "only the same property is replaced";
  EXPECT_FLOAT_EQ(ScaleOfBox(box).y, 0.5f);

  Tween moving = TweenLocalMove(box, {.to = {10, 0}, .seconds = 1}).OnComplete([&] { done.emplace_back("move"); });
  RunFor(0.5);
  box.GetTransform().SetLocalPosition({-1, -1});
  RunFor(1);
  EXPECT_FALSE(moving.IsActive());
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vec2(-1, -1)) << "the direct set holds";
  // Still the two entries from before: the interrupted move never reported completion.
  EXPECT_EQ(done.size(), 2u);
  EXPECT_EQ(box.TweenedProperties(), 0) << "no property is left marked as driven";
}

TEST_F(Tweens, ZeroLengthCompletesAtTheNextUpdateEvenAtTimeScaleZero) {
  engine.SetTimeScale(0);
  int completed = 0;
  // Even with no length, nothing is applied inside the call. The value and the callback wait for
  // the next update, which leaves time to attach OnComplete.
  TweenScale(box, {.to = 4.0f, .seconds = 0}).OnComplete([&] { ++completed; });
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(ScaleOfBox(box), Vec2(1, 1));
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ScaleOfBox(box), Vec2(4, 4));
}

TEST_F(Tweens, GameTimeStopsAtTimeScaleZeroAndRealTimeGoesOn) {
  engine.SetTimeScale(0);
  Object& other = engine.CreateObject("Other");
  TweenScale(box, {.to = 2.0f, .seconds = 0.5f});
  TweenScale(other, {.to = 2.0f, .seconds = 0.5f, .unscaled = true});
  RunFor(1);
  EXPECT_EQ(ScaleOfBox(box), Vec2(1, 1));
  EXPECT_EQ(ScaleOfBox(other), Vec2(2, 2));
  // The box's tween still has its full 0.5 s of game time ahead, and at double speed 0.25 s of
  // real time is enough for it.
  engine.SetTimeScale(2);
  RunFor(0.25);
  EXPECT_EQ(ScaleOfBox(box), Vec2(2, 2)) << "the time scale stretches game time";
}

TEST_F(Tweens, GoOnWhileHiddenAndEndSilentlyWithTheirTargetOrOwner) {
  Object& child = box.CreateChild("Child");
  Object& owner = engine.CreateObject("Owner");
  std::vector<std::string> log;
  auto& component = owner.Add<testing::HookLog>(log, "owner");
  Frames(1);
  int completed = 0;
  // Hidden before its tween starts, and the tween must run to its end all the same.
  box.SetActive(false);
  TweenScale(box, {.to = 2.0f, .seconds = 0.5f}).OnComplete([&] { ++completed; });
  Tween onChild = TweenScale(child, {.to = 2.0f, .seconds = 0.5f}).OnComplete([&] { ++completed; });
  Object& third = engine.CreateObject("Third");
  // The tween moves third but is tied to a component on owner, so it ends with owner although its
  // target lives on.
  Tween owned = TweenScale(third, {.to = 2.0f, .seconds = 0.5f}).OwnedBy(component).OnComplete([&] { ++completed; });
  RunFor(0.1);
  child.Destroy();
  owner.Destroy();
  RunFor(1);
  EXPECT_EQ(ScaleOfBox(box), Vec2(2, 2));
  // Only the box's tween completes; those whose target or owner was destroyed end without calling
  // back.
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(onChild.IsActive());
  EXPECT_FALSE(owned.IsActive());
  // About a fifth of the time had passed when owner went, so the scale stays well short of 2.
  EXPECT_LT(ScaleOfBox(third).x, 1.5f);
  EXPECT_EQ(engine.CaughtErrors(), 0);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweens, LoopsRestartOrYoyoAndEndlessOnesCompleteAtTheEndOfAPass) {
  Object& yoyo = engine.CreateObject("Yoyo");
  Object& endless = engine.CreateObject("Endless");
  TweenLocalMoveX(box, {.from = 0.0f, .to = 1, .seconds = 0.5f, .ease = Ease::Linear, .loops = 2});
  TweenLocalMoveX(yoyo,
                  {.from = 0.0f, .to = 1, .seconds = 0.5f, .ease = Ease::Linear, .loops = 2, .loop = LoopMode::Yoyo});
  Tween forever = TweenLocalMoveX(
      endless,
      {.from = 0.0f, .to = 1, .seconds = 0.5f, .ease = Ease::Linear, .loops = kForever, .loop = LoopMode::Yoyo});
  // Both are half way through their second pass, one going out again and the other coming back, so
  // x is 0.5 for each. Only the end of the pass tells the two modes apart.
  RunFor(0.75);
  EXPECT_NEAR(box.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_NEAR(yoyo.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
  RunFor(0.5);
  EXPECT_EQ(box.GetTransform().LocalPosition().x, 1);
  EXPECT_EQ(yoyo.GetTransform().LocalPosition().x, 0) << "a yoyo of two passes ends where it began";
  // The total is now 11.35 s, or 22.7 passes of 0.5 s. After 22 whole passes, an even number, the
  // yoyo is going out again and has come 0.7 of the way.
  RunFor(10.1);
  EXPECT_TRUE(forever.IsActive());
  EXPECT_NEAR(endless.GetTransform().LocalPosition().x, 0.7f, 1e-3f) << "pass 23 of 0.5 s, going out";
  int completed = 0;
  // An endless tween has no last pass, so Complete takes it to the end of the current one, which
  // is 1 on the way out. The callback can be attached long after the start.
  forever.OnComplete([&] { ++completed; }).Complete();
  EXPECT_EQ(endless.GetTransform().LocalPosition().x, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, KillByTargetOrPropertyAndCompleteNow) {
  std::vector<std::string> done;
  TweenScale(box, {.to = 2.0f, .seconds = 1}).OnComplete([&] { done.emplace_back("scale"); });
  TweenRotation(box, {.to = 90, .seconds = 1}).OnComplete([&] { done.emplace_back("turn"); });
  // Naming a property ends just that tween and leaves the scale running.
  KillTweens(box, Animated::Rotation);
  EXPECT_TRUE(IsTweening(box));
  // The flag asks for completion: the scale jumps to its target and its callback runs inside this
  // call.
  KillTweens(box, true);
  EXPECT_EQ(done, (std::vector<std::string>{"scale"}));
  EXPECT_EQ(ScaleOfBox(box), Vec2(2, 2));
  EXPECT_FALSE(IsTweening(box));
  TweenLocalMove(box, {.to = {3, 3}, .seconds = 1}).OnComplete([&] { done.emplace_back("move"); });
  // Without the flag the move is dropped where it stands. No frame has run since it began, so the
  // box is still at the origin.
  KillTweens(box);
  RunFor(2);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(box.GetTransform().LocalPosition(), Vec2(0, 0));
}

TEST_F(Tweens, AThrowingCallbackIsCountedAndTheGameGoesOn) {
  TweenScale(box, {.to = 2.0f, .seconds = 0.1f}).OnComplete([] {
    // An empty Ref throws when it is dereferenced, which makes the callback fail. The error is
    // counted once and the tween is still removed.
    Ref<Object> gone;
    gone->SetName("never");
  });
  RunFor(0.5);
  EXPECT_EQ(engine.CaughtErrors(), 1);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweens, WorldAndInterfaceTargets) {
  Object& parent = engine.CreateObject("Parent");
  parent.GetTransform().SetLocalPosition({10, 0});
  parent.GetTransform().SetLocalScale(2);
  Object& child = parent.CreateChild("Child");
  // The target is a world position. Under a parent at (10, 0) with scale 2 it becomes the local
  // (20 - 10) / 2 = 5 and 4 / 2 = 2.
  TweenMove(child, {.to = {20, 4}, .seconds = 0.5f});
  Object& panel = parent.CreateChild("Panel");
  panel.MakeRect();
  // Anchored position and size are separate properties, so these two tweens run side by side on
  // one panel.
  TweenAnchoredPosition(panel, {.to = {0, 50}, .seconds = 0.5f});
  TweenSizeDelta(panel, {.to = {300, 40}, .seconds = 0.5f});
  RunFor(0.5);
  EXPECT_EQ(child.GetTransform().Position(), Vec2(20, 4));
  EXPECT_EQ(child.GetTransform().LocalPosition(), Vec2(5, 2));
  EXPECT_EQ(panel.Rect()->AnchoredPosition(), Vec2(0, 50));
  EXPECT_EQ(panel.Rect()->SizeDelta(), Vec2(300, 40));
  EXPECT_EQ(panel.GetTransform().LocalPosition(), Vec2(0, 50)) << "the layout places the transform";
}

// A property that no helper knows yet, as a renderer's tint or a counter would be.
struct Tinted : Component {
  Color tint = Color::White();
  float shown = 0;
};

TEST_F(Tweens, TheGenericFormDrivesAnyValueAndTheHelpersReadAsGameCode) {
  auto& tinted = box.Add<Tinted>();
  // A target names the object, the property key under which tweens replace each other, and how to
  // read and write the value. The lambdas refer to the component, which has to stay alive while
  // they are used.
  TweenTarget<Color> tint{box, Animated::Colour, [&] { return tinted.tint; }, [&](Color c) { tinted.tint = c; }};
  TweenTarget<float> counter{box, Animated::Value, [&] { return tinted.shown; }, [&](float v) { tinted.shown = v; }};
  Animate(tint, {.to = Color::Clear(), .seconds = 0.5f, .ease = Ease::Linear});
  // The offset applies to the explicit start: 100 - 60 = 40 at the end, and 100 - 0.25 * 60 = 85
  // after a quarter of the second.
  Animate(counter, {.from = 100.0f, .to = -60, .seconds = 1, .ease = Ease::Linear, .relative = true});
  TweenScaleY(box, {.from = 0, .to = 1, .seconds = 0.5f, .ease = Ease::OutBounce});
  TweenRotation(box, {.to = 180, .seconds = 0.5f, .ease = Ease::OutBack});
  RunFor(0.25);
  EXPECT_NEAR(tinted.tint.a, 0.5f, 1e-4f);
  EXPECT_NEAR(tinted.shown, 85.0f, 1e-3f);
  RunFor(0.75);
  EXPECT_EQ(tinted.tint, Color::Clear());
  EXPECT_EQ(tinted.shown, 40);
  EXPECT_EQ(box.GetTransform().LocalScale(), Vec2(1, 1));
  EXPECT_EQ(box.GetTransform().LocalRotation(), 180);
  // The scale target may also be given per axis, not just as one number.
  TweenScale(box, {.to = {1, 1}, .seconds = 0.5f, .ease = Ease::OutBack});
}

}  // namespace
}  // namespace engine
