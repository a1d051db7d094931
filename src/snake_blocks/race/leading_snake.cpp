#include "snake_blocks/race/leading_snake.h"

#include "engine/scene/engine.h"
#include "snake_blocks/row_climb/slither.h"

namespace snake_blocks {

engine::Ref<engine::Object> LeadingSnake::target;
engine::Ref<engine::Object> LeadingSnake::tail;

void LeadingSnake::Rank() {
  if (!Player) return;
  if (!AI) {
    target = tail = Player;
    return;
  }
  bool playerHigher = Player->GetTransform().Position().y >= AI->GetTransform().Position().y;
  target = playerHigher ? Player : AI;
  tail = playerHigher ? AI : Player;
}

void LeadingSnake::OnCreate() {
  Rank();
  if (target) {
    engine::Vec2 offset = target->GetTransform().Position() - GetTransform().Position();
    difference = {0, offset.y};
  }
}

void LeadingSnake::OnUpdate() {
  Rank();
  if (!target) return;
  engine::Vec2 goal{0, target->GetTransform().Position().y - difference.y};
  float share = engine::Clamp01(GetEngine().GetTime().deltaTime * move_speed);
  GetTransform().SetPosition(engine::Lerp(GetTransform().Position(), goal, share));
}

void LeadingSnake::OnDestroy() {
  target = nullptr;
  tail = nullptr;
}

void CameraMove::OnCreate() {
  if (engine::Object* leader = LeadingSnake::target.Get()) {
    engine::Vec2 offset = leader->GetTransform().Position() - GetTransform().Position();
    difference = {0, offset.y};
  }
}

void CameraMove::OnLateUpdate() {
  engine::Object* leader = LeadingSnake::target.Get();
  if (!leader || GetTransform().Position().y > stopAt) return;
  engine::Vec2 goal{0, leader->GetTransform().Position().y - difference.y};
  float share = engine::Clamp01(GetEngine().GetTime().deltaTime * move_speed);
  GetTransform().SetPosition(engine::Lerp(GetTransform().Position(), goal, share));
}

}  // namespace snake_blocks
