/*
 * Scales an element in two phases told apart by reachedMaxDilatation: out to the size plus the
 * overshoot, then back to the size, where Enlarge finishes and Pulsate clears the flag to beat
 * again.
 */
#include "ball_shooter/effects/scale_effects.h"

#include "ball_shooter/core/move_towards.h"

namespace ball_shooter {

engine::Routine Enlarge::startEffect() {
  GetTransform().SetLocalScale(engine::Vec2{});
  reachedMaxDilatation = false;
  setFinished(false);
  return SwitchOn();
}

bool Enlarge::Step() {
  engine::Transform& transform = GetTransform();
  const float step = enlargmentVelocity * DeltaTime();
  if (!reachedMaxDilatation) {
    const engine::Vec2 peak{finalSize.x + maxDilatationOffset, finalSize.y + maxDilatationOffset};
    transform.SetLocalScale(MoveTowards(transform.LocalScale(), peak, step));
    // Only x decides the change of phase. A finalSize of 1 with the default offset peaks at 1.15.
    if (transform.LocalScale().x == peak.x) reachedMaxDilatation = true;
    return false;
  }
  transform.SetLocalScale(MoveTowards(transform.LocalScale(), finalSize, step));
  return transform.LocalScale().x == finalSize.x;
}

void Enlarge::EffectUpdate() {
  if (Step()) {
    setExecuting(false);
    setFinished(true);
  }
}

// Leaves the scale alone, so the beat starts from the current size, not from nothing.
engine::Routine Pulsate::startEffect() {
  reachedMaxDilatation = false;
  setFinished(false);
  return SwitchOn();
}

void Pulsate::EffectUpdate() {
  if (Step()) reachedMaxDilatation = false;
}

}  // namespace ball_shooter
