#pragma once
#include "engine/physics/types.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics {
class World;
}
class PhysicsSystem;

// Makes its object a body: the colliders on it and beneath it move together, and the physics moves the
// object. Values set before the object is first shown take effect when it is. Angles are degrees.
class RigidBody : public Component {
 public:
  physics::BodyKind Kind() const { return m_def.kind; }
  void SetKind(physics::BodyKind kind);

  // Units a second; a non-zero velocity wakes the body.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Forces act over the next step, impulses at once; swept balls take impulses only.
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  void AddTorque(float torque);
  void AddImpulse(Vec2 impulse);
  float Mass() const;

  float GravityScale() const { return m_def.gravityScale; }
  void SetGravityScale(float scale);
  void SetDamping(float linear, float angular);
  bool FixedRotation() const { return m_def.fixedRotation; }
  void SetFixedRotation(bool fixed);
  void SetBullet(bool bullet);

  // Puts the body to rest, keeping its velocity; a moving body thus goes on at the next step.
  void Sleep();
  void WakeUp();
  bool IsAwake() const;

  // The body's pose, blended between the last two steps by alpha (0 the earlier, 1 the later), for drawing.
  Vec2 InterpolatedPosition(float alpha) const;
  float InterpolatedRotation(float alpha) const;

  physics::BodyId Id() const { return m_id; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  physics::World* LiveWorld() const;  // null until the body exists

  physics::BodyDef m_def;
  physics::BodyId m_id;
  PhysicsSystem* m_system = nullptr;
  std::uint64_t m_syncedVersion = 0;  // the transform's version when the body last matched it
};

}  // namespace engine
