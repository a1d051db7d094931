#pragma once
#include <optional>
#include <vector>

#include "engine/physics/types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class PhysicsSystem;
class RigidBody;

// An outline on an object. It belongs to the nearest rigid body on its object or above it, or else
// stands still on its own; it follows its object's world position, rotation and scale, and its layer is
// its object's layer. Contacts and trigger overlaps reach the components of its object.
class Collider : public Component {
 public:
  bool IsTrigger() const { return m_def.trigger; }
  void SetTrigger(bool trigger);
  const physics::Material& GetMaterial() const { return m_def.material; }
  void SetMaterial(const physics::Material& material);
  // Where the outline sits in the object's own frame.
  Vec2 Offset() const { return m_offset; }
  void SetOffset(Vec2 offset);

  RigidBody* AttachedRigidBody() const { return m_body.Get(); }
  physics::ColliderId Id() const { return m_id; }
  // World bounds now, empty while switched off or shrunk to nothing.
  std::optional<Rect> Bounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The outline in the object's own frame, offset included.
  virtual physics::Shape MakeShape() const = 0;
  // Subclasses call this when their size changes.
  void ShapeChanged();

 private:
  friend class PhysicsSystem;
  PhysicsSystem* System() const;

  physics::ColliderDef m_def;
  Vec2 m_offset;
  physics::ColliderId m_id;
  physics::BodyId m_ownBody;  // set when no rigid body holds it
  Ref<RigidBody> m_body;
  std::uint32_t m_slot = 0;
  std::uint64_t m_syncedVersion = 0;
  int m_syncedLayer = -1;
};

// A circle of the given radius about the offset.
class CircleCollider : public Collider {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);

 protected:
  physics::Shape MakeShape() const override { return physics::Shape::Circle(m_radius, Offset()); }

 private:
  float m_radius = 0.5f;
};

// An upright box of the given size centred on the offset.
class BoxCollider : public Collider {
 public:
  Vec2 Size() const { return m_size; }
  void SetSize(Vec2 size);

 protected:
  physics::Shape MakeShape() const override { return physics::Shape::Box(m_size * 0.5f, Offset()); }

 private:
  Vec2 m_size{1, 1};
};

// A convex polygon of 3 to 8 points (their hull is used), moved by the offset.
class PolygonCollider : public Collider {
 public:
  void SetPoints(const std::vector<Vec2>& points);
  const std::vector<Vec2>& Points() const { return m_points; }

 protected:
  physics::Shape MakeShape() const override;

 private:
  std::vector<Vec2> m_points;
};

}  // namespace engine
