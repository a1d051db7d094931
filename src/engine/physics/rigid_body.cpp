/*
 * Passes settings and commands on to the body in the physics world, if there is one. Setters also
 * write m_def, from which PhysicsSystem::EnsureBody creates the body, so values set earlier are
 * not lost. OnEnable makes the body exist, OnDisable only switches it off, and OnDestroy gives it
 * up.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"

namespace engine {

physics::World* RigidBody::LiveWorld() const {
  // The id is tested first, so before the body exists the engine is not asked for its system at
  // all.
  if (!m_id) return nullptr;
  PhysicsSystem* system = GetEngine().GetSystem<PhysicsSystem>();
  return system ? &system->World() : nullptr;
}

void RigidBody::SetKind(physics::BodyKind kind) {
  m_def.kind = kind;
  if (physics::World* world = LiveWorld()) world->SetKind(m_id, kind);
}

Vec2 RigidBody::Velocity() const {
  physics::World* world = LiveWorld();
  // The simulation changes the velocity without updating m_def, so the stored value serves only
  // while there is no body.
  return world ? world->Velocity(m_id) : m_def.velocity;
}

void RigidBody::SetVelocity(Vec2 velocity) {
  m_def.velocity = velocity;
  if (physics::World* world = LiveWorld()) world->SetVelocity(m_id, velocity);
}

float RigidBody::AngularVelocity() const {
  physics::World* world = LiveWorld();
  return (world ? world->AngularVelocity(m_id) : m_def.angularVelocity) * kRadToDeg;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
  // Callers use degrees while m_def and the world hold radians: 180 degrees a second is stored as
  // about 3.14.
  m_def.angularVelocity = degreesPerSecond * kDegToRad;
  if (physics::World* world = LiveWorld()) world->SetAngularVelocity(m_id, m_def.angularVelocity);
}

void RigidBody::AddForce(Vec2 force) {
  // Nothing is stored for later, so a force given before the body exists has no effect;
  // AddForceAtPosition and AddTorque behave alike.
  if (physics::World* world = LiveWorld()) world->AddForce(m_id, force);
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (physics::World* world = LiveWorld()) world->AddForceAtPoint(m_id, force, worldPoint);
}

void RigidBody::AddTorque(float torque) {
  if (physics::World* world = LiveWorld()) world->AddTorque(m_id, torque);
}

void RigidBody::AddImpulse(Vec2 impulse) {
  if (physics::World* world = LiveWorld()) {
    world->AddImpulse(m_id, impulse);
  } else {
    m_def.velocity += impulse;  // before the body exists its mass is not known; take it as 1
  }
}

float RigidBody::Mass() const {
  physics::World* world = LiveWorld();
  // Zero here means that there is no body yet, so test for it before dividing by the mass.
  return world ? world->Mass(m_id) : 0.0f;
}

void RigidBody::SetGravityScale(float scale) {
  m_def.gravityScale = scale;
  if (physics::World* world = LiveWorld()) world->SetGravityScale(m_id, scale);
}

void RigidBody::SetDamping(float linear, float angular) {
  m_def.linearDamping = linear;
  m_def.angularDamping = angular;
  if (physics::World* world = LiveWorld()) world->SetDamping(m_id, linear, angular);
}

void RigidBody::SetFixedRotation(bool fixed) {
  m_def.fixedRotation = fixed;
  if (physics::World* world = LiveWorld()) world->SetFixedRotation(m_id, fixed);
}

void RigidBody::SetBullet(bool bullet) {
  m_def.bullet = bullet;
  if (physics::World* world = LiveWorld()) world->SetBullet(m_id, bullet);
}

void RigidBody::Sleep() {
  if (physics::World* world = LiveWorld()) world->Sleep(m_id);
}

void RigidBody::WakeUp() {
  if (physics::World* world = LiveWorld()) world->Wake(m_id);
}

bool RigidBody::IsAwake() const {
  physics::World* world = LiveWorld();
  return world && world->IsAwake(m_id);
}

Vec2 RigidBody::InterpolatedPosition(float alpha) const {
  physics::World* world = LiveWorld();
  return world ? world->InterpolatedPose(m_id, alpha).position : GetTransform().Position();
}

float RigidBody::InterpolatedRotation(float alpha) const {
  physics::World* world = LiveWorld();
  return world ? world->InterpolatedPose(m_id, alpha).angle * kRadToDeg : GetTransform().Rotation();
}

void RigidBody::OnEnable() {
  PhysicsSystem* system = GetEngine().GetSystem<PhysicsSystem>();
  if (!system) return;
  system->EnsureBody(*this);
  // A collider may have had the body created earlier, while this component was not enabled, so it
  // is switched on explicitly.
  system->World().SetEnabled(m_id, true);
}

void RigidBody::OnDisable() {
  // The body keeps its id, so OnEnable switches the same one back on.
  if (physics::World* world = LiveWorld()) world->SetEnabled(m_id, false);
}

void RigidBody::OnDestroy() {
  if (PhysicsSystem* system = GetEngine().GetSystem<PhysicsSystem>()) system->Release(*this);
}

}  // namespace engine
