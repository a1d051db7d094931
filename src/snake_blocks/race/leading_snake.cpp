/*
 * Ranks the two heads by height and eases the spawner and the camera up after the leader.
 * LeadingSnake writes the static target and tail; CameraMove reads target. CameraMove measures its
 * offset at creation, so LeadingSnake has to be created first for that offset to be taken.
 */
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
  auto height = [](const engine::Ref<engine::Object>& head) { return head->GetTransform().Position().y; };
  // The lead changes hands only when it is lost: level heads keep the leader they had.
  bool led =
      target && (target == Player || target == AI) && height(target) >= height(Player) && height(target) >= height(AI);
  if (led) return;
  // Reached when the leader has fallen below the other head or is neither head; level heads then
  // give the player the lead.
  bool playerHigher = height(Player) >= height(AI);
  target = playerHigher ? Player : AI;
  tail = playerHigher ? AI : Player;
}

void LeadingSnake::OnCreate() {
  // The statics outlive a scene, and Rank leaves them untouched without a player, so they are
  // emptied first.
  target = tail = nullptr;
  if (Player && AI) {
    // The first snake in the scene leads from the start; the lower one trails (the other one when level).
    Slither* first = GetEngine().FindComponent<Slither>();
    target = first ? engine::Ref<engine::Object>(first->GetObject()) : Player;
    if (target != Player && target != AI) target = Player;
    engine::Ref<engine::Object> other = target == Player ? AI : Player;
    // If the first snake starts lower, it is target and tail at once until the next Rank hands the
    // lead over.
    tail = other->GetTransform().Position().y <= target->GetTransform().Position().y ? other : target;
  } else {
    Rank();
  }
  if (target) {
    engine::Vec2 offset = target->GetTransform().Position() - GetTransform().Position();
    difference = {0, offset.y};
  }
}

void LeadingSnake::OnUpdate() {
  Rank();
  if (!target) return;
  engine::Vec2 goal{0, target->GetTransform().Position().y - difference.y};
  // The share is capped at 1 so that a long frame lands on the goal instead of beyond it: 0.02 s
  // covers 0.04 of the way, 0.6 s all of it.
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
