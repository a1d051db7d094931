#pragma once
// Starting tweens from game code:
//   TweenScale(button, {.from = Vec2{0, 0}, .to = {1, 1}, .seconds = 0.5f, .ease = Ease::OutBack})
//       .OnComplete([this] { m_ready = true; });

#include "engine/animation/sequence.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_settings.h"
#include "engine/animation/tween_target.h"
#include "engine/animation/tween_tracks.h"

namespace engine {

// Any target: the generic form behind every helper below.
template <class T>
Tween Animate(TweenTarget<T> target, const TweenSpec<T>& spec) {
  Object& object = target.object.Checked();
  Animated property = target.property;
  detail::Timing timing{spec.delay, spec.seconds, spec.loops, spec.loop, spec.unscaled};
  return Tween(
      detail::Launch(object, property, std::make_unique<detail::ValueTrack<T>>(std::move(target), spec), timing));
}
Tween Punch(TweenTarget<Vec2> target, const PunchSpec& spec);
Tween Shake(TweenTarget<Vec2> target, const ShakeSpec& spec);
Tween Shake(TweenTarget<float> target, const ShakeSpec& spec);
Tween Jump(TweenTarget<Vec2> target, const JumpSpec& spec);

// Transform and layout, in the units of their targets (see tween_target.h).
Tween TweenMove(Object& object, const TweenSpec<Vec2>& spec);
Tween TweenLocalMove(Object& object, const TweenSpec<Vec2>& spec);
Tween TweenLocalMoveX(Object& object, const TweenSpec<float>& spec);
Tween TweenLocalMoveY(Object& object, const TweenSpec<float>& spec);
Tween TweenAnchoredPosition(Object& object, const TweenSpec<Vec2>& spec);
Tween TweenRotation(Object& object, const TweenSpec<float>& spec);
Tween TweenScale(Object& object, const TweenSpec<Vec2>& spec);
Tween TweenScale(Object& object, const TweenSpec<float>& uniform);
Tween TweenScaleX(Object& object, const TweenSpec<float>& spec);
Tween TweenScaleY(Object& object, const TweenSpec<float>& spec);
Tween TweenSizeDelta(Object& object, const TweenSpec<Vec2>& spec);
// Punch, shake and jump move the place: the anchored position of interface objects, else the local one.
Tween TweenPunchScale(Object& object, const PunchSpec& spec);
Tween TweenPunchPosition(Object& object, const PunchSpec& spec);
Tween TweenShakePosition(Object& object, const ShakeSpec& spec);
Tween TweenShakeRotation(Object& object, const ShakeSpec& spec);
Tween TweenJump(Object& object, const JumpSpec& spec);

// Ends every tween that drives the object (completing them first when asked), or only one property's.
void KillTweens(Object& object, bool complete = false);
void KillTweens(Object& object, Animated property);
bool IsTweening(const Object& object);

}  // namespace engine
