/*
 * Keeps each object's local placement and derives its world placement on demand by walking up the
 * parents. Each local setter ends in a Raw one, which stamps the transform from one shared clock;
 * WorldMatrix compares stamps to learn whether its cached matrix is stale, so a change is never
 * pushed down to children. The plain setters first report the property to the owner, then take the
 * Raw way.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace engine {
namespace {
// One clock serves all transforms, so a new stamp exceeds every earlier one. With a counter per
// transform, a parent going from 2 to 3 would stay hidden behind a child at 7.
std::uint64_t g_versionClock = 1;
}

void Transform::MarkDirty() {
  m_localVersion = ++g_versionClock;
}

void Transform::SetLocalPositionRaw(Vec2 position) {
  m_position = position;
  MarkDirty();
}
void Transform::SetLocalRotationRaw(float degrees) {
  m_rotation = degrees;
  MarkDirty();
}
void Transform::SetLocalScaleRaw(Vec2 scale) {
  m_scale = scale;
  MarkDirty();
}

void Transform::SetLocalPosition(Vec2 position) {
  m_owner.PropertySet(Animated::Position);
  SetLocalPositionRaw(position);
}
void Transform::SetLocalRotation(float degrees) {
  m_owner.PropertySet(Animated::Rotation);
  SetLocalRotationRaw(degrees);
}
void Transform::SetLocalScale(Vec2 scale) {
  m_owner.PropertySet(Animated::Scale);
  SetLocalScaleRaw(scale);
}

std::uint64_t Transform::Version() const {
  std::uint64_t version = m_localVersion;
  for (Object* parent = m_owner.Parent(); parent; parent = parent->Parent()) {
    std::uint64_t theirs = parent->GetTransform().m_localVersion;
    if (theirs > version) version = theirs;
  }
  return version;
}

const Affine& Transform::WorldMatrix() const {
  // m_worldVersion starts at 0 and stamps at 1, so the first call always computes.
  std::uint64_t version = Version();
  if (version != m_worldVersion) {
    Affine local = Affine::Trs(m_position, m_rotation, m_scale);
    Object* parent = m_owner.Parent();
    m_world = parent ? parent->GetTransform().WorldMatrix() * local : local;
    m_worldVersion = version;
  }
  return m_world;
}

Vec2 Transform::Position() const {
  const Affine& world = WorldMatrix();
  return {world.tx, world.ty};
}

float Transform::Rotation() const {
  // The sum is not wrapped: 350 under a parent at 20 gives 370.
  float degrees = m_rotation;
  for (Object* parent = m_owner.Parent(); parent; parent = parent->Parent())
    degrees += parent->GetTransform().m_rotation;
  return degrees;
}

Vec2 Transform::LossyScale() const {
  Vec2 scale = m_scale;
  for (Object* parent = m_owner.Parent(); parent; parent = parent->Parent())
    scale = Scale(scale, parent->GetTransform().m_scale);
  return scale;
}

void Transform::SetPosition(Vec2 position) {
  Object* parent = m_owner.Parent();
  SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees) {
  Object* parent = m_owner.Parent();
  SetLocalRotation(parent ? degrees - parent->GetTransform().Rotation() : degrees);
}

}  // namespace engine
