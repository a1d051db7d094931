/*
 * Keeps each collider's settings on the component and mirrors them into the physics world once it
 * has an id there. Setters store first and forward second, so a change made before attaching is
 * not lost. Size and offset changes share one path, ShapeChanged, which rebuilds the whole outline
 * through the subclass's MakeShape.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"

namespace engine {

PhysicsSystem* Collider::System() const {
  return GetEngine().GetSystem<PhysicsSystem>();
}

void Collider::SetTrigger(bool trigger) {
  m_def.trigger = trigger;
  if (PhysicsSystem* system = System(); system && m_id) system->World().SetTrigger(m_id, trigger);
}

void Collider::SetMaterial(const physics::Material& material) {
  m_def.material = material;
  if (PhysicsSystem* system = System(); system && m_id) system->World().SetMaterial(m_id, material);
}

void Collider::SetOffset(Vec2 offset) {
  m_offset = offset;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (PhysicsSystem* system = System(); system && m_id) system->World().SetShape(m_id, MakeShape());
}

// Calls Sync before reading the world, which the setters do not do.
std::optional<Rect> Collider::Bounds() const {
  PhysicsSystem* system = System();
  if (!system || !m_id) return std::nullopt;
  system->Sync();
  return system->World().Bounds(m_id);
}

void Collider::OnEnable() {
  if (PhysicsSystem* system = System()) system->Attach(*this);
}

// Keeps the id, so setters still reach the world while the collider is off; only OnDestroy
// detaches.
void Collider::OnDisable() {
  if (PhysicsSystem* system = System(); system && m_id) system->World().SetEnabled(m_id, false);
}

void Collider::OnDestroy() {
  if (PhysicsSystem* system = System()) system->Detach(*this);
}

void CircleCollider::SetRadius(float radius) {
  m_radius = radius;
  ShapeChanged();
}

void BoxCollider::SetSize(Vec2 size) {
  m_size = size;
  ShapeChanged();
}

void PolygonCollider::SetPoints(const std::vector<Vec2>& points) {
  m_points = points;
  ShapeChanged();
}

physics::Shape PolygonCollider::MakeShape() const {
  // The offset goes onto a copy, so m_points stays as given and repeated rebuilds do not add it
  // twice. Points after the eighth are dropped.
  std::vector<Vec2> moved = m_points;
  for (Vec2& point : moved)
    point += Offset();
  return physics::Shape::Polygon(moved.data(), static_cast<int>(std::min<size_t>(moved.size(), 8)));
}

}  // namespace engine
