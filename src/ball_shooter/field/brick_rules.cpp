#include "ball_shooter/field/brick_rules.h"

#include "engine/support/math.h"

namespace ball_shooter {

float BrickColourFraction(int life, int turn) {
  if (turn == 0) return 1;  // no turn yet: nothing has faded
  const float t = static_cast<float>(life) / static_cast<float>(turn) - 1.0f / static_cast<float>(turn);
  return engine::Clamp01(t);
}

float BrickScaleAfterHit(int life, int total, float fullScale, float current) {
  if (total <= life || total == 0) return current;
  // Single precision, as the scale is; the threshold is compared in double.
  const float x = static_cast<float>(life) / static_cast<float>(total) * fullScale;
  return static_cast<double>(x) > 0.3 ? x : current;
}

}  // namespace ball_shooter
