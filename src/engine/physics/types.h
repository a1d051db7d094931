#pragma once
#include <array>
#include <cstdint>
#include <limits>

#include "engine/support/math.h"

namespace engine::physics {

// Lengths are world units, angles radians counter-clockwise, times seconds, masses density times area.
using engine::Vec2;

// A handle to a body; empty (index 0) or stale handles are refused by every call.
struct BodyId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(BodyId, BodyId) = default;
};

// A handle to a collider; empty (index 0) or stale handles are refused by every call.
struct ColliderId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  friend bool operator==(ColliderId, ColliderId) = default;
};

// Static bodies never move by themselves; kinematic ones follow their velocity; dynamic ones are
// solved under forces and contacts; swept ones are elastic balls with no gravity, blind to each other.
enum class BodyKind { Static, Kinematic, Dynamic, Swept };

// A position and an angle (radians) in world space.
struct Pose {
  Vec2 position{};
  float angle = 0;
};

// How a body starts; every value may be changed later.
struct BodyDef {
  BodyKind kind = BodyKind::Static;
  Pose pose{};
  Vec2 velocity{};            // units per second
  float angularVelocity = 0;  // radians per second
  float gravityScale = 1;     // multiplies the world's gravity; swept bodies ignore it
  float linearDamping = 0;    // per second
  float angularDamping = 0;   // per second
  bool fixedRotation = false;
  bool bullet = false;  // continuous collision among dynamic bodies too
  bool enabled = true;
  std::uint64_t user = 0;  // the owner's tag, handed back in events and hits
};

inline constexpr int kMaxPolygonVertices = 8;
inline constexpr int kLayerCount = 32;

// A collider's outline in its own frame.
struct Shape {
  enum class Kind { Circle, Box, Polygon };
  Kind kind = Kind::Circle;
  Vec2 center{};                                   // circle and box centre
  float radius = 0.5f;                             // circle
  Vec2 halfSize{0.5f, 0.5f};                       // box half width and half height
  float angle = 0;                                 // box turn about its centre
  std::array<Vec2, kMaxPolygonVertices> points{};  // polygon, in any order; the convex hull is used
  int count = 0;                                   // polygon points in use, 3 to 8

  // A circle of radius about centre.
  static Shape Circle(float radius, Vec2 centre = {});
  // A box of the given half extents, turned by angle about centre.
  static Shape Box(Vec2 halfSize, Vec2 centre = {}, float angle = 0);
  // A convex polygon of 3 to 8 points; extra points are ignored.
  static Shape Polygon(const Vec2* points, int count);
};

// Surface properties; the bounce of solved bodies uses the larger restitution of the two sides.
struct Material {
  float friction = 0.4f;
  float restitution = 0;
  float density = 1;  // mass per unit area
};

// How a collider sits on its body: its shape is scaled, then turned, then moved by offset.
struct ColliderDef {
  Shape shape{};
  Vec2 offset{};
  float angle = 0;
  Vec2 scale{1, 1};
  int layer = 0;  // 0 to 31
  bool trigger = false;
  bool enabled = true;
  Material material{};
  std::uint64_t user = 0;  // the owner's tag, handed back in events and hits
};

// Which colliders a query sees.
struct QueryFilter {
  std::uint32_t layerMask = 0xffffffffu;  // bit n lets layer n through
  bool triggers = true;                   // whether triggers are seen
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// What a cast or overlap found.
struct Hit {
  ColliderId collider{};
  BodyId body{};
  std::uint64_t user = 0;  // the collider's tag
  Vec2 point{};            // contact point on the surface
  Vec2 normal{};           // surface normal at the point, facing the caster
  Vec2 centroid{};         // circle casts: the circle's centre at contact; rays: the point
  float distance = 0;      // along the cast direction, 0 when it started inside
};

enum class EventKind { ContactBegin, ContactStay, ContactEnd, TriggerEnter, TriggerStay, TriggerExit };

// One side's view of a contact or a trigger overlap; every pair is reported once for each side.
struct Event {
  EventKind kind = EventKind::ContactBegin;
  ColliderId self{};
  ColliderId other{};
  BodyId selfBody{};
  BodyId otherBody{};
  std::uint64_t selfUser = 0;
  std::uint64_t otherUser = 0;
  Vec2 point{};             // contacts: first contact point (world); triggers: the other collider's centre
  Vec2 normal{};            // contacts: from the other collider towards self; zero for triggers and ends
  Vec2 relativeVelocity{};  // contacts: self's velocity minus the other's at the begin, units per second
};

}  // namespace engine::physics
