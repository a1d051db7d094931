#include "ball_shooter/shooting/game_bounds.h"

#include <cmath>

#include "engine/physics/collider.h"

namespace ball_shooter {
namespace {
// The wall's size in world units, from its box and its object's scale.
engine::Vec2 SizeOf(const engine::BoxCollider& wall) {
  return engine::Scale(wall.Size(), wall.GetTransform().LossyScale());
}
}  // namespace

float GameBounds::GetWidth() const {
  const float left = leftBound->GetTransform().Position().x + SizeOf(*leftBound).x / 2;
  const float right = rightBound->GetTransform().Position().x - SizeOf(*rightBound).x / 2;
  return std::abs(left - right);
}

engine::Vec2 GameBounds::topLeftCorner() const {
  return {leftBound->GetTransform().Position().x + SizeOf(*leftBound).x / 2,
          uppderBound->GetTransform().Position().y - SizeOf(*uppderBound).y / 2};
}

}  // namespace ball_shooter
