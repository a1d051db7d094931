/*
 * Offers the calls that game code uses to start and stop tweens. Each starter picks a target and
 * passes it with its spec to Animate, Punch, Shake or Jump, which launch a track through the tween
 * system of the target's engine. The kill and query calls go to that same system, so all of them
 * throw when the engine has none.
 */
#include "engine/animation/tweens.h"

#include "engine/animation/tween_system.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

detail::Timing TimingOf(float seconds, float delay, bool unscaled) {
  // Timing takes the delay before the seconds, the reverse of the parameters here. Effects play
  // once, so the loop mode has no say.
  return {delay, seconds, 1, LoopMode::Restart, unscaled};
}

// Copies a one-number spec to both axes: to 1.5 becomes (1.5, 1.5). A setting added to TweenSpec
// must be copied here too, or uniform tweens fall back to its default.
TweenSpec<Vec2> Uniform(const TweenSpec<float>& spec) {
  TweenSpec<Vec2> both{.to = {spec.to, spec.to},
                       .seconds = spec.seconds,
                       .delay = spec.delay,
                       .ease = spec.ease,
                       .loops = spec.loops,
                       .loop = spec.loop,
                       .unscaled = spec.unscaled,
                       .relative = spec.relative};
  // Left empty when not given, so that the blend starts from the object's current value.
  if (spec.from) both.from = Vec2{*spec.from, *spec.from};
  return both;
}

// A one-shot effect (a punch, a shake, a jump): its own track over the target, played once as its spec times it.
template <typename V, typename Spec>
Tween LaunchEffect(TweenTarget<V> target, const Spec& spec,
                   std::unique_ptr<detail::Track> (*make)(TweenTarget<V>, const Spec&)) {
  // Object and property are read before the target is moved into the track.
  Object& object = target.object.Checked();
  Animated property = target.property;
  auto track = make(std::move(target), spec);
  return Tween(detail::Launch(object, property, std::move(track), TimingOf(spec.seconds, spec.delay, spec.unscaled)));
}

}  // namespace

Tween Punch(TweenTarget<Vec2> target, const PunchSpec& spec) {
  return LaunchEffect(std::move(target), spec, detail::MakePunchTrack);
}

Tween Shake(TweenTarget<Vec2> target, const ShakeSpec& spec) {
  // MakeShakeTrack is overloaded; the value type of the target picks the matching one.
  return LaunchEffect(std::move(target), spec, detail::MakeShakeTrack);
}

Tween Shake(TweenTarget<float> target, const ShakeSpec& spec) {
  return LaunchEffect(std::move(target), spec, detail::MakeShakeTrack);
}

Tween Jump(TweenTarget<Vec2> target, const JumpSpec& spec) {
  return LaunchEffect(std::move(target), spec, detail::MakeJumpTrack);
}

// World, local and anchored moves all claim Animated::Position, so starting one ends another on
// the same object.
Tween TweenMove(Object& object, const TweenSpec<Vec2>& spec) {
  return Animate(PositionOf(object), spec);
}
Tween TweenLocalMove(Object& object, const TweenSpec<Vec2>& spec) {
  return Animate(LocalPositionOf(object), spec);
}
// A single axis claims the whole position: an x move and a y move started separately end one
// another.
Tween TweenLocalMoveX(Object& object, const TweenSpec<float>& spec) {
  return Animate(AxisX(LocalPositionOf(object)), spec);
}
Tween TweenLocalMoveY(Object& object, const TweenSpec<float>& spec) {
  return Animate(AxisY(LocalPositionOf(object)), spec);
}
// Gives the object a rect if it has none, as does TweenSizeDelta.
Tween TweenAnchoredPosition(Object& object, const TweenSpec<Vec2>& spec) {
  return Animate(AnchoredPositionOf(object), spec);
}
Tween TweenRotation(Object& object, const TweenSpec<float>& spec) {
  return Animate(RotationOf(object), spec);
}
Tween TweenScale(Object& object, const TweenSpec<Vec2>& spec) {
  return Animate(ScaleOf(object), spec);
}
Tween TweenScale(Object& object, const TweenSpec<float>& uniform) {
  return Animate(ScaleOf(object), Uniform(uniform));
}
Tween TweenScaleX(Object& object, const TweenSpec<float>& spec) {
  return Animate(AxisX(ScaleOf(object)), spec);
}
Tween TweenScaleY(Object& object, const TweenSpec<float>& spec) {
  return Animate(AxisY(ScaleOf(object)), spec);
}
Tween TweenSizeDelta(Object& object, const TweenSpec<Vec2>& spec) {
  return Animate(SizeDeltaOf(object), spec);
}
// The punch is added to the scale read when the tween begins, and the scale returns to that value.
Tween TweenPunchScale(Object& object, const PunchSpec& spec) {
  return Punch(ScaleOf(object), spec);
}
Tween TweenPunchPosition(Object& object, const PunchSpec& spec) {
  return Punch(PlaceOf(object), spec);
}
Tween TweenShakePosition(Object& object, const ShakeSpec& spec) {
  return Shake(PlaceOf(object), spec);
}
// Rotation is a single value, so only the x of the strength counts.
Tween TweenShakeRotation(Object& object, const ShakeSpec& spec) {
  return Shake(RotationOf(object), spec);
}
Tween TweenJump(Object& object, const JumpSpec& spec) {
  return Jump(PlaceOf(object), spec);
}

void KillTweens(Object& object, bool complete) {
  TweenSystem::Of(object).KillTweensOf(object, complete);
}
// Ends them without completion, as a direct set of the property would.
void KillTweens(Object& object, Animated property) {
  TweenSystem::Of(object).KillTweensOf(object, property);
}
bool IsTweening(const Object& object) {
  return TweenSystem::Of(object).IsTweening(object);
}

}  // namespace engine
