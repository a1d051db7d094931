#pragma once
#include "engine/support/math.h"

namespace ball_shooter {

// One step of at most maxStep along the straight line to target; lands exactly on it when it is that close.
inline engine::Vec2 MoveTowards(engine::Vec2 current, engine::Vec2 target, float maxStep) {
  const engine::Vec2 towards = target - current;
  const float distance = towards.Length();
  if (distance <= maxStep || distance == 0) return target;
  return current + towards / distance * maxStep;
}

inline float MoveTowards(float current, float target, float maxStep) {
  if (target - current <= maxStep && current - target <= maxStep) return target;
  return current + (target > current ? maxStep : -maxStep);
}

// The fraction a / b clamped to 0..1; a zero divisor counts as already there.
inline float Progress(float a, float b) {
  return b == 0 ? 1.0f : engine::Clamp01(a / b);
}

}  // namespace ball_shooter
