#pragma once
#include "engine/support/math.h"

namespace engine {

class Object;
class Collider;
class RigidBody;

// A touch between two solid colliders as one side sees it; valid during the hook that receives it.
struct Contact {
  Collider* collider = nullptr;         // this side's collider
  Collider* otherCollider = nullptr;    // the collider touched
  Object* other = nullptr;              // the object of the collider touched
  RigidBody* otherRigidBody = nullptr;  // its body, or null for a collider of its own
  Vec2 point;                           // where they first touch, world units; zero at the end
  Vec2 normal;                          // from the other collider towards this one; zero at the end
  Vec2 relativeVelocity;                // this side's velocity minus the other's at the start, units a second
};

// An overlap of a trigger with another collider, as one side sees it; valid during its hook.
struct TriggerContact {
  Collider* collider = nullptr;       // this side's collider
  Collider* otherCollider = nullptr;  // the collider overlapped
  Object* other = nullptr;            // the object of the collider overlapped
};

}  // namespace engine
