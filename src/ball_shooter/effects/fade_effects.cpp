/*
 * Fades an element in or out frame by frame: startEffect only raises the executing flag, and
 * EffectUpdate then moves the alpha until it reaches its target and lowers the flag.
 */
#include "ball_shooter/effects/fade_effects.h"

#include "ball_shooter/core/move_towards.h"

namespace ball_shooter {

void FadeIn::OnCreate() {
  GUIEffect::OnCreate();
  originalAlpha = alpha.Get();
}

engine::Routine FadeIn::startEffect() {
  // This is not a coroutine itself, so the finished flag is cleared at the call.
  setFinished(false);
  return SwitchOn();
}

void FadeIn::EffectUpdate() {
  const float next = MoveTowards(alpha.Get(), originalAlpha, animationVelocity * DeltaTime());
  alpha.Set(next);
  // The exact comparison is sound because MoveTowards returns the target itself on the last step.
  if (next == originalAlpha) setExecuting(false);
}

void FadeIn::reset() {
  alpha.Set(0);
  setExecuting(false);
  setFinished(false);
}

void FadeOut::OnCreate() {
  GUIEffect::OnCreate();
  originalAlpha = alpha.Get();
}

engine::Routine FadeOut::startEffect() {
  setFinished(false);
  return SwitchOn();
}

void FadeOut::EffectUpdate() {
  const float next = MoveTowards(alpha.Get(), 0.0f, animationVelocity * DeltaTime());
  alpha.Set(next);
  if (next == 0) setExecuting(false);
}

void FadeOut::reset() {
  alpha.Set(originalAlpha);
  setExecuting(false);
  setFinished(false);
}

}  // namespace ball_shooter
