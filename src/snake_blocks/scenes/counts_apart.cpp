#include "snake_blocks/scenes/counts_apart.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace snake_blocks {

namespace {
// World units: the widest length label, with a little air, and the height of one.
constexpr float kLabelWidth = 0.62f;
constexpr float kLabelHeight = 0.36f;
}  // namespace

void CountsApart::OnLateUpdate() {
  engine::Object* a = first.Get();
  engine::Object* b = second.Get();
  if (!a || !b || !a->Parent() || !b->Parent()) return;
  const engine::Vec2 headA = a->Parent()->GetTransform().Position();
  const engine::Vec2 headB = b->Parent()->GetTransform().Position();
  const float dx = headB.x - headA.x;
  float lean = 0;
  if (std::abs(dx) < kLabelWidth && std::abs(headB.y - headA.y) < kLabelHeight) lean = (kLabelWidth - std::abs(dx)) / 2;
  const float side = dx < 0 ? -1.0f : 1.0f;  // b lies to the right of a, or to its left
  const float y = a->GetTransform().LocalPosition().y;
  a->GetTransform().SetLocalPosition({-side * lean, y});
  b->GetTransform().SetLocalPosition({side * lean, b->GetTransform().LocalPosition().y});
}

}  // namespace snake_blocks
