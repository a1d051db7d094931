#pragma once
#include <string_view>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace ball_shooter {

// Whether the collider's parent object carries the tag: a ball's and a wall's colliders sit on children.
inline bool ParentTagged(const engine::Collider& collider, std::string_view tag) {
  const engine::Object* parent = collider.GetObject().Parent();
  return parent && parent->Tag() == tag;
}

inline bool IsBall(const engine::Collider& collider) {
  return ParentTagged(collider, "Ball");
}

}  // namespace ball_shooter
