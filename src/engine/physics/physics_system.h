#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/world.h"
#include "engine/scene/ref.h"
#include "engine/scene/system.h"

namespace engine {

class Collider;
class RigidBody;
class Object;

// What a query found, as the scene sees it.
struct PhysicsHit {
  Collider* collider = nullptr;
  Vec2 point;          // on the collider's surface, world units
  Vec2 normal;         // surface normal there, facing the caster; zero for overlaps
  Vec2 centroid;       // circle casts: the circle's centre at the touch
  float distance = 0;  // along the cast, world units
};

// Which colliders a query sees: bit n of layerMask lets objects of layer n through.
struct PhysicsFilter {
  std::uint32_t layerMask = 0xffffffffu;
  bool triggers = true;
};

// The scene's physics: colliders follow their objects' world position, rotation and scale; bodies move
// their objects; after each step the contacts and trigger overlaps reach the components of both objects.
class PhysicsSystem final : public System {
 public:
  explicit PhysicsSystem(physics::WorldSettings settings = {});
  ~PhysicsSystem() override;

  physics::World& World() { return m_world; }
  // Brings every collider and body in line with its object; every step and query does this first.
  void Sync();

  // Queries in world units; see physics::World for their rules.
  std::optional<PhysicsHit> RayCast(Vec2 origin, Vec2 direction, float distance, PhysicsFilter filter = {});
  std::vector<PhysicsHit> RayCastAll(Vec2 origin, Vec2 direction, float distance, PhysicsFilter filter = {});
  std::optional<PhysicsHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                       PhysicsFilter filter = {});
  std::vector<PhysicsHit> OverlapPoint(Vec2 point, PhysicsFilter filter = {});
  std::vector<PhysicsHit> OverlapCircle(Vec2 centre, float radius, PhysicsFilter filter = {});
  // A box of the given size turned by degrees about its centre.
  std::vector<PhysicsHit> OverlapBox(Vec2 centre, Vec2 size, float degrees, PhysicsFilter filter = {});

  void OnPhysicsStep(Engine& engine, float dt) override;
  // Shows moving bodies between their last two steps, so motion is smooth at any frame rate...
  void OnBeforeDraw(Engine& engine) override;
  // ...and puts them back where the physics has them before anything reads them again.
  void OnInput(Engine& engine) override;
  void OnSceneUnloading(Engine& engine) override;

  // Used by colliders and rigid bodies.
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  physics::BodyId EnsureBody(RigidBody& body);
  void Release(RigidBody& body);

 private:
  void Place(Collider& collider);
  void WriteBack();
  // A body's poses before and after the last step, when it is a dynamic body the world holds and it moved.
  struct Move {
    physics::Pose before;
    physics::Pose now;
  };
  std::optional<Move> StepMove(const RigidBody* body) const;
  void Deliver(Engine& engine);
  void Tell(Engine& engine, const physics::Event& event);
  Collider* Lookup(std::uint64_t user) const;
  std::vector<PhysicsHit> Convert(const std::vector<physics::Hit>& hits) const;

  physics::World m_world;
  std::vector<Ref<Collider>> m_colliders;  // by slot; a collider's user tag is its slot
  std::vector<std::uint32_t> m_freeSlots;
  std::vector<Ref<RigidBody>> m_bodies;
  struct Shown {
    Ref<RigidBody> body;
    Vec2 position;  // the object's true local pose
    float rotation = 0;
  };
  std::vector<Shown> m_shown;
};

}  // namespace engine
