#pragma once
#include <cstdint>

#include "engine/support/math.h"

namespace engine {

class Object;

// Properties that a tween may drive; a direct set of one ends the tween that drives it.
enum class Animated : std::uint16_t {
  Position = 1 << 0,
  Rotation = 1 << 1,
  Scale = 1 << 2,
  Colour = 1 << 3,
  Alpha = 1 << 4,
  Size = 1 << 5,
  Fill = 1 << 6,
  Value = 1 << 7,  // any other float a tween drives through a setter
};

// Where an object is: position, rotation (degrees, counter-clockwise) and scale, relative to its parent.
class Transform {
 public:
  explicit Transform(Object& owner) : m_owner(owner) {}
  Object& GetObject() const { return m_owner; }

  Vec2 LocalPosition() const { return m_position; }
  float LocalRotation() const { return m_rotation; }
  Vec2 LocalScale() const { return m_scale; }
  void SetLocalPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float uniform) { SetLocalScale(Vec2{uniform, uniform}); }

  // In world units.
  Vec2 Position() const;
  float Rotation() const;
  Vec2 LossyScale() const;
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  void Translate(Vec2 delta) { SetPosition(Position() + delta); }

  // Local to world.
  const Affine& WorldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
  // The direction of local +y and +x in the world.
  Vec2 Up() const { return WorldMatrix().ApplyVector({0, 1}).Normalized(); }
  Vec2 Right() const { return WorldMatrix().ApplyVector({1, 0}).Normalized(); }

  // Changes when this or any parent moves; colliders and caches compare it.
  std::uint64_t Version() const;

  // Used by tweens, which must not end themselves by setting what they drive.
  void SetLocalPositionRaw(Vec2 position);
  void SetLocalRotationRaw(float degrees);
  void SetLocalScaleRaw(Vec2 scale);
  void MarkDirty();

 private:
  Object& m_owner;
  Vec2 m_position;
  float m_rotation = 0;
  Vec2 m_scale{1, 1};
  mutable Affine m_world;
  mutable std::uint64_t m_worldVersion = 0;  // the Version() m_world was computed at
  std::uint64_t m_localVersion = 1;
};

}  // namespace engine
