/*
 * Draws a pellet's worth at creation, then pulls it to the snake: the first frame in reach latches
 * the pull and its speed, and later frames step along it.
 */
#include "snake_blocks/row_climb/food.h"

#include <cmath>
#include <string>

#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/timed_powers.h"

namespace snake_blocks {

void Food::OnCreate() {
  foodAmount = DrawInt(GetEngine().GetRandom(), 1, 5);
  if (auto* label = GetObject().GetInChildren<engine::WorldText>()) label->SetText(std::to_string(foodAmount));
  if (auto* snake = GetEngine().FindComponent<Slither>()) target = snake->GetObject();
}

void Food::OnUpdate() {
  if (!target || !(MagnetPower::active || atracted)) return;
  engine::Vec2 at = GetTransform().Position();
  engine::Vec2 to = target->GetTransform().Position();
  if (std::abs(at.y - to.y) > 2) return;
  if (!atracted) {
    // Fixed once from the starting distance: 1.5 units away gives 3 units a second.
    speed = 2 * engine::Distance(at, to);
    atracted = true;
  }
  float step = speed * GetEngine().GetTime().deltaTime;
  float distance = engine::Distance(at, to);
  // A step that would overshoot lands on the target, which also keeps a distance of 0 out of the
  // division.
  GetTransform().SetPosition(distance <= step ? to : at + (to - at) * (step / distance));
}

}  // namespace snake_blocks
