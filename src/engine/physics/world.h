#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/types.h"

namespace engine::physics {

struct WorldImpl;

// World-wide settings.
struct WorldSettings {
  Vec2 gravity{0, -9.81f};  // units per second squared
  float step = 0.02f;       // seconds a Step advances
  int sweepBounces = 16;    // most bounces a swept ball makes in one step; the rest of its step is lost
};

// Bodies and colliders of one scene. Solved bodies are moved by the solver, swept balls by an exact
// circle sweep; queries see every change at once. After each Step, PopEvent hands out its contacts
// and trigger overlaps, both sides of each.
class World {
 public:
  explicit World(WorldSettings settings = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Seconds one Step advances.
  float StepLength() const;
  // Advances by one step: solved bodies, then swept balls, then triggers; fills the event queue.
  void Step();
  // Takes the next event of the last Step; false when none is left. Events of a collider that was
  // disabled or removed since the Step are dropped.
  bool PopEvent(Event& out);

  // World gravity, units per second squared.
  Vec2 Gravity() const;
  void SetGravity(Vec2 gravity);

  // Layers a and b (0 to 31) collide and sense each other; all pairs do at first.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
  // Gravity as the world was made with, and every pair of layers colliding: what a new scene starts from,
  // so that one scene's layer rules never reach the next.
  void ResetSceneRules();
  // Keeps two colliders from touching or sensing each other while ignore holds.
  void IgnorePair(ColliderId a, ColliderId b, bool ignore);
  bool IsPairIgnored(ColliderId a, ColliderId b) const;

  // Bodies. A removed body takes its colliders along, silently.
  BodyId CreateBody(const BodyDef& def);
  void DestroyBody(BodyId id);
  bool IsAlive(BodyId body) const;
  BodyKind Kind(BodyId id) const;
  // Changing between solved kinds keeps pose and velocity; swept balls lose their spin.
  void SetKind(BodyId id, BodyKind kind);
  std::uint64_t User(BodyId id) const;

  // A disabled body takes no part in steps, queries or events; enabling it keeps its pose and velocity.
  void SetEnabled(BodyId id, bool enabled);
  bool IsEnabled(BodyId id) const;

  // Moves the body at once, without sweeping, so the motion is not blended when drawn.
  void SetPose(BodyId id, Pose pose);
  Pose GetPose(BodyId id) const;
  // The pose before and after the last Step, for drawing between them.
  Pose PreviousPose(BodyId id) const;
  // Blends the previous and current pose; alpha 0 gives the previous, 1 the current.
  Pose InterpolatedPose(BodyId id, float alpha) const;

  // Velocity, units per second; a non-zero one wakes the body.
  Vec2 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec2 velocity);
  // Spin, radians per second.
  float AngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, float radiansPerSecond);
  // Forces act over the next Step; impulses change the velocity at once. Swept balls take impulses only.
  void AddForce(BodyId id, Vec2 force);
  void AddForceAtPoint(BodyId id, Vec2 force, Vec2 worldPoint);
  void AddTorque(BodyId id, float torque);
  void AddImpulse(BodyId id, Vec2 impulse);
  // Mass of a solved body from its colliders' density and area; swept balls weigh 1.
  float Mass(BodyId id) const;

  float GravityScale(BodyId id) const;
  void SetGravityScale(BodyId id, float scale);
  void SetDamping(BodyId id, float linear, float angular);
  void SetFixedRotation(BodyId id, bool fixed);
  void SetBullet(BodyId id, bool bullet);

  // Puts the body to rest: forces are cleared, its velocity is kept.
  void Sleep(BodyId id);
  void Wake(BodyId id);
  bool IsAwake(BodyId id) const;

  // Colliders. Removing one is silent: no end or exit is reported.
  ColliderId AddCollider(BodyId body, const ColliderDef& def);
  void RemoveCollider(ColliderId id);
  bool IsAlive(ColliderId collider) const;
  BodyId BodyOf(ColliderId id) const;
  ColliderDef Definition(ColliderId id) const;
  std::uint64_t User(ColliderId id) const;

  // A shape too small to hold (a zero scale, a degenerate polygon) stays on the body but touches nothing.
  void SetShape(ColliderId id, const Shape& shape);
  void SetScale(ColliderId id, Vec2 scale);
  void SetPlacement(ColliderId id, Vec2 offset, float angle);
  void SetLayer(ColliderId id, int layer);
  void SetTrigger(ColliderId id, bool trigger);
  void SetMaterial(ColliderId id, Material material);
  // A disabled collider drops its contacts and overlaps silently and its pending events.
  void SetEnabled(ColliderId id, bool enabled);
  bool IsEnabled(ColliderId id) const;
  // The collider's bounds in world space, empty when it touches nothing.
  std::optional<Rect> Bounds(ColliderId id) const;

  // Queries. Distances are world units along a direction of any length; kUnlimited reaches everywhere.
  std::optional<Hit> RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {}) const;
  std::vector<Hit> RayCastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter = {}) const;
  // Sweeps a circle exactly as swept balls move; a start inside a collider hits at distance 0.
  std::optional<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                QueryFilter filter = {}) const;
  std::vector<Hit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                 QueryFilter filter = {}) const;
  // Colliders overlapping a point, a circle or a turned box; hits carry no normal or distance.
  std::vector<Hit> OverlapPoint(Vec2 point, QueryFilter filter = {}) const;
  std::vector<Hit> OverlapCircle(Vec2 centre, float radius, QueryFilter filter = {}) const;
  std::vector<Hit> OverlapBox(Vec2 centre, Vec2 halfSize, float angle, QueryFilter filter = {}) const;

 private:
  std::unique_ptr<WorldImpl> m_impl;
};

}  // namespace engine::physics
