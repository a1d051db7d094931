/*
 * Carries out the handle-based calls on a scene's bodies and colliders by changing WorldImpl's
 * records, the Box2D solver and the index of placed colliders together. A call first resolves its
 * handle to a live record; when that fails, setters do nothing and getters return a default. A
 * body is either backed by a solver body or, when swept, by position, direction and speed in its
 * own record, so body calls branch on body->solver. Collider edits change the stored definition
 * first, then call Reshape if the geometry changed, then Refresh to bring fixture and index in
 * line. Edits that must silence queued events advance switchEpoch, which PopEvent compares.
 */
#include "engine/physics/world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/backend/world_impl.h"

namespace engine::physics {
namespace {

bool ValidLayer(int layer) {
  return layer >= 0 && layer < kLayerCount;
}

// The shortest turn from a to b, radians.
float AngleBetween(float a, float b) {
  constexpr float kTurn = 6.28318530718f;
  // fmod keeps the sign of b - a and leaves a value within one full turn either way; the two
  // corrections bring it within half a turn. From 3 to -3 the difference is -6, below -3.14, so a
  // turn is added and the result is about 0.28: a short step forward across the half-turn mark
  // instead of a long way back.
  float d = std::fmod(b - a, kTurn);
  if (d > kTurn / 2) d -= kTurn;
  if (d < -kTurn / 2) d += kTurn;
  return d;
}

// The index of a record to fill: the last one freed, or a new one at the end. The record keeps what it held, so
// that its generation can go on from the last.
template <typename Record>
std::uint32_t TakeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& free) {
  // The table must already hold its unused slot 0, because appending to an empty one would return
  // 0, the index of an empty handle. An index is returned and not a reference, since a later
  // append may move the records.
  if (free.empty()) {
    records.emplace_back();
    return static_cast<std::uint32_t>(records.size() - 1);
  }
  const std::uint32_t index = free.back();
  free.pop_back();
  return index;
}

}  // namespace

World::World(WorldSettings settings) : m_impl(std::make_unique<WorldImpl>(settings)) {}
// Defined here, where WorldImpl is a complete type; world.h only declares it, and unique_ptr
// cannot delete an incomplete type.
World::~World() = default;

float World::StepLength() const {
  return m_impl->settings.step;
}

bool World::PopEvent(Event& out) {
  WorldImpl& w = *m_impl;
  while (w.nextEvent < w.events.size()) {
    // The position advances before the checks, so a skipped event is used up just like a delivered
    // one. An event passes only if both handles still resolve and neither collider's switchEpoch
    // has moved on since Emit copied it: a collider disabled and enabled again in between still
    // loses its old events.
    const QueuedEvent& queued = w.events[w.nextEvent++];
    const ColliderRec* self = w.Collider(queued.event.self);
    const ColliderRec* other = w.Collider(queued.event.other);
    if (!self || !other || self->switchEpoch != queued.selfEpoch || other->switchEpoch != queued.otherEpoch) continue;
    out = queued.event;
    return true;
  }
  return false;
}

Vec2 World::Gravity() const {
  return FromB2(m_impl->solver.GetGravity());
}
void World::SetGravity(Vec2 gravity) {
  // Only the solver's value changes; settings.gravity keeps the initial one, which ResetSceneRules
  // restores.
  m_impl->solver.SetGravity(ToB2(gravity));
}

void World::SetLayersCollide(int a, int b, bool collide) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  WorldImpl& w = *m_impl;
  // The table is kept symmetric, because LayersMeet reads a single row. For layers 2 and 5, row 2
  // gets bit 5 and row 5 gets bit 2; when a equals b the same bit is simply written twice.
  const auto set = [&](int row, int column) {
    auto& mask = w.layerMasks[static_cast<size_t>(row)];
    const std::uint32_t bit = 1u << static_cast<unsigned>(column);
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(a, b);
  set(b, a);
  ++w.solidsVersion;
  // The solver re-asks its filter for these layers' contacts at the next step.
  for (std::uint32_t i = 1; i < w.colliders.size(); ++i) {
    ColliderRec& c = w.colliders[i];
    if (c.fixture && (c.def.layer == a || c.def.layer == b)) c.fixture->Refilter();
  }
}

void World::ResetSceneRules() {
  WorldImpl& w = *m_impl;
  w.solver.SetGravity(ToB2(w.settings.gravity));
  // With every mask already full there is nothing to undo, so the version bump and the refiltering
  // of all fixtures are skipped. Gravity has been reset by then, and ignored pairs are left as
  // they are.
  if (std::all_of(w.layerMasks.begin(), w.layerMasks.end(), [](std::uint32_t mask) { return mask == 0xffffffffu; }))
    return;
  w.layerMasks.fill(0xffffffffu);
  ++w.solidsVersion;
  for (std::uint32_t i = 1; i < w.colliders.size(); ++i)
    if (w.colliders[i].fixture) w.colliders[i].fixture->Refilter();
}

bool World::LayersCollide(int a, int b) const {
  // The range checks must come first: LayersMeet uses both numbers unchecked, as an array index
  // and as a shift count.
  return ValidLayer(a) && ValidLayer(b) && m_impl->LayersMeet(a, b);
}

void World::IgnorePair(ColliderId a, ColliderId b, bool ignore) {
  WorldImpl& w = *m_impl;
  ColliderRec* ca = w.Collider(a);
  ColliderRec* cb = w.Collider(b);
  if (!ca || !cb || a == b) return;
  // The key is made of slot indices without generations, so RemoveCollider has to purge it before
  // a slot is used again.
  const std::uint64_t key = WorldImpl::PairKey(a.index, b.index);
  ++w.solidsVersion;
  if (ignore) {
    w.ignored.insert(key);
  } else {
    w.ignored.erase(key);
  }
  // Refiltering one side is enough: a solver contact belongs to both fixtures, and if a has no
  // fixture the solver holds no contact between the two.
  if (ca->fixture) ca->fixture->Refilter();
}

bool World::IsPairIgnored(ColliderId a, ColliderId b) const {
  return m_impl->Collider(a) && m_impl->Collider(b) && m_impl->Ignored(a.index, b.index);
}

BodyId World::CreateBody(const BodyDef& def) {
  WorldImpl& w = *m_impl;
  const std::uint32_t index = TakeSlot(w.bodies, w.freeBodies);
  BodyRec& body = w.bodies[index];
  // The generation is read before the record is reset and then raised, so a handle to the slot's
  // earlier occupant no longer matches. If that body had generation 4, the new one gets 5 and the
  // old handle is refused.
  const std::uint32_t generation = body.generation + 1;
  body = BodyRec{};
  body.generation = generation;
  body.alive = true;
  body.kind = def.kind;
  body.enabled = def.enabled;
  body.user = def.user;
  body.gravityScale = def.gravityScale;
  body.linearDamping = def.linearDamping;
  body.angularDamping = def.angularDamping;
  body.fixedRotation = def.fixedRotation;
  body.bullet = def.bullet;
  // Starting with previous equal to the current pose keeps InterpolatedPose from blending in from
  // the origin before the first Step.
  body.previous = def.pose;
  if (def.kind == BodyKind::Swept) {
    body.position = ToV2(def.pose.position);
    body.angle = def.pose.angle;
    w.SetSweptVelocity(body, ToV2(def.velocity));
  } else {
    w.CreateSolverBody(index, def.pose, def.velocity, def.angularVelocity);
  }
  return {index, generation};
}

void World::DestroyBody(BodyId id) {
  WorldImpl& w = *m_impl;
  BodyRec* body = w.Body(id);
  if (!body) return;
  // A copy is needed because RemoveCollider erases from body->colliders, which would upset a loop
  // running over that list.
  const std::vector<std::uint32_t> owned = body->colliders;
  for (std::uint32_t collider : owned)
    RemoveCollider(w.ColliderIdOf(collider));
  w.DestroySolverBody(id.index);
  // The generation stays as it is; the cleared flag alone makes handles stale until CreateBody
  // takes the slot again and raises the number.
  body->alive = false;
  w.freeBodies.push_back(id.index);
}

bool World::IsAlive(BodyId body) const {
  return m_impl->Body(body) != nullptr;
}

BodyKind World::Kind(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? body->kind : BodyKind::Static;
}

void World::SetKind(BodyId id, BodyKind kind) {
  WorldImpl& w = *m_impl;
  BodyRec* body = w.Body(id);
  if (!body || body->kind == kind) return;
  // Pose, velocity and spin are read now because DestroySolverBody below takes their source away.
  // A swept body has no spin to hand over, so it enters the solver with 0.
  const Pose pose = w.PoseOf(*body);
  const Vec2 velocity = w.VelocityOf(*body);
  const float spin = body->solver ? body->solver->GetAngularVelocity() : 0.0f;
  if (body->solver && kind != BodyKind::Swept) {
    // The solver changes its own type in place and keeps contacts where they still apply.
    body->kind = kind;
    body->solver->SetType(kind == BodyKind::Kinematic ? b2_kinematicBody
                          : kind == BodyKind::Dynamic ? b2_dynamicBody
                                                      : b2_staticBody);
    return;
  }
  w.DestroySolverBody(id.index);
  // The kind must be set before CreateSolverBody, which derives the solver's body type from it,
  // and before RefreshBody, which picks the index tree by it.
  body->kind = kind;
  if (kind == BodyKind::Swept) {
    body->position = ToV2(pose.position);
    body->angle = pose.angle;
    w.SetSweptVelocity(*body, ToV2(velocity));
  } else {
    w.CreateSolverBody(id.index, pose, velocity, spin);
  }
  // DestroySolverBody has already removed the fixtures, so no rebuild is asked for: Refresh
  // creates the ones now wanted. It also moves each live collider between the solids and movers
  // trees, as swept and solved bodies are indexed apart.
  w.RefreshBody(id.index, false);
}

std::uint64_t World::User(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? body->user : 0;
}

void World::SetEnabled(BodyId id, bool enabled) {
  WorldImpl& w = *m_impl;
  BodyRec* body = w.Body(id);
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (!enabled) {
    // Advancing the epochs makes PopEvent drop what is already queued for these colliders.
    for (std::uint32_t collider : body->colliders)
      ++w.colliders[collider].switchEpoch;
    body->touching.clear();
  }
  if (body->solver) {
    // Disabling a solver body destroys its contacts, and the solver reports their ends during the
    // call. The Drop mode is held just around it so that those ends stay silent.
    w.quiet = WorldImpl::Quiet::Drop;
    body->solver->SetEnabled(enabled);
    w.quiet = WorldImpl::Quiet::No;
  }
  // Has to follow the change of body->enabled, which Live reads: disabling removes fixtures and
  // index entries, enabling brings them back at the current pose.
  w.RefreshBody(id.index, false);
}

bool World::IsEnabled(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body && body->enabled;
}

void World::SetPose(BodyId id, Pose pose) {
  WorldImpl& w = *m_impl;
  BodyRec* body = w.Body(id);
  if (!body) return;
  if (body->solver) {
    body->solver->SetTransform(ToB2(pose.position), pose.angle);
  } else {
    body->position = ToV2(pose.position);
    body->angle = pose.angle;
    body->path.clear();
  }
  // Overwriting the previous pose as well makes the jump instant, as InterpolatedPose then blends
  // between two equal poses.
  body->previous = pose;
  // Re-indexes the live colliders at once, so the index does not wait for the next Step.
  w.PlaceBody(id.index);
}

Pose World::GetPose(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? m_impl->PoseOf(*body) : Pose{};
}

Pose World::PreviousPose(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? body->previous : Pose{};
}

Pose World::InterpolatedPose(BodyId id, float alpha) const {
  const BodyRec* body = m_impl->Body(id);
  if (!body) return {};
  const Pose now = m_impl->PoseOf(*body);
  const Pose& was = body->previous;
  const float a = std::clamp(alpha, 0.0f, 1.0f);
  // The angle takes the shorter way round. From 3 to -3 at alpha 0.5 it gives about 3.14, where
  // plain blending would give 0. The result is not wrapped, so it can lie beyond half a turn.
  return {
      {was.position.x + (now.position.x - was.position.x) * a, was.position.y + (now.position.y - was.position.y) * a},
      was.angle + AngleBetween(was.angle, now.angle) * a};
}

Vec2 World::Velocity(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? m_impl->VelocityOf(*body) : Vec2{};
}

void World::SetVelocity(BodyId id, Vec2 velocity) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  if (body->solver) {
    body->solver->SetLinearVelocity(ToB2(velocity));
  } else {
    m_impl->SetSweptVelocity(*body, ToV2(velocity));
  }
}

float World::AngularVelocity(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body && body->solver ? body->solver->GetAngularVelocity() : 0.0f;
}

void World::SetAngularVelocity(BodyId id, float radiansPerSecond) {
  BodyRec* body = m_impl->Body(id);
  if (body && body->solver) body->solver->SetAngularVelocity(radiansPerSecond);
}

void World::AddForce(BodyId id, Vec2 force) {
  BodyRec* body = m_impl->Body(id);
  // The last argument wakes a sleeping body. The solver ignores forces and torques on bodies that
  // are not dynamic, and a swept body has no solver body to receive them.
  if (body && body->solver) body->solver->ApplyForceToCenter(ToB2(force), true);
}

void World::AddForceAtPoint(BodyId id, Vec2 force, Vec2 worldPoint) {
  BodyRec* body = m_impl->Body(id);
  if (body && body->solver) body->solver->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void World::AddTorque(BodyId id, float torque) {
  BodyRec* body = m_impl->Body(id);
  if (body && body->solver) body->solver->ApplyTorque(torque, true);
}

void World::AddImpulse(BodyId id, Vec2 impulse) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  if (body->solver) {
    body->solver->ApplyLinearImpulseToCenter(ToB2(impulse), true);
  } else {
    // A swept ball counts as mass 1, matching Mass, so the impulse is added directly as a change
    // of velocity. Speed and direction are then split again, because a bare change to one would
    // leave the pair inconsistent.
    m_impl->SetSweptVelocity(*body, body->direction * body->speed + ToV2(impulse));
  }
}

float World::Mass(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  if (!body) return 0;
  return body->solver ? body->solver->GetMass() : 1.0f;
}

float World::GravityScale(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  return body ? body->gravityScale : 0.0f;
}

void World::SetGravityScale(BodyId id, float scale) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  // The record is updated even for a swept body, which has no solver body to take the value:
  // CreateSolverBody reads it if SetKind later makes the body a solved one. Damping, fixed
  // rotation and bullet below work the same way.
  body->gravityScale = scale;
  if (body->solver) body->solver->SetGravityScale(scale);
}

void World::SetDamping(BodyId id, float linear, float angular) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  body->linearDamping = linear;
  body->angularDamping = angular;
  if (body->solver) {
    body->solver->SetLinearDamping(linear);
    body->solver->SetAngularDamping(angular);
  }
}

void World::SetFixedRotation(BodyId id, bool fixed) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  body->fixedRotation = fixed;
  if (body->solver) body->solver->SetFixedRotation(fixed);
}

void World::SetBullet(BodyId id, bool bullet) {
  BodyRec* body = m_impl->Body(id);
  if (!body) return;
  body->bullet = bullet;
  if (body->solver) body->solver->SetBullet(bullet);
}

void World::Sleep(BodyId id) {
  BodyRec* body = m_impl->Body(id);
  if (!body || !body->solver) return;
  // The solver's sleep zeroes motion; put the velocity back, which wakes a moving body again.
  const b2Vec2 velocity = body->solver->GetLinearVelocity();
  const float spin = body->solver->GetAngularVelocity();
  body->solver->SetAwake(false);
  body->solver->SetLinearVelocity(velocity);
  body->solver->SetAngularVelocity(spin);
}

void World::Wake(BodyId id) {
  BodyRec* body = m_impl->Body(id);
  if (body && body->solver) body->solver->SetAwake(true);
}

bool World::IsAwake(BodyId id) const {
  const BodyRec* body = m_impl->Body(id);
  if (!body) return false;
  return body->solver ? body->solver->IsAwake() : body->speed > 0;
}

ColliderId World::AddCollider(BodyId bodyId, const ColliderDef& def) {
  WorldImpl& w = *m_impl;
  BodyRec* body = w.Body(bodyId);
  if (!body) return {};
  const std::uint32_t index = TakeSlot(w.colliders, w.freeColliders);
  ColliderRec& collider = w.colliders[index];
  const std::uint32_t generation = collider.generation + 1;
  // The epoch goes on counting across occupants like the generation, so a value stored for an
  // earlier collider in this slot does not come round again.
  const std::uint32_t epoch = collider.switchEpoch + 1;
  collider = ColliderRec{};
  collider.generation = generation;
  collider.switchEpoch = epoch;
  collider.alive = true;
  collider.body = bodyId.index;
  collider.def = def;
  // The layer later serves as an index into layerMasks and as a shift count, so it must stay
  // within 0 to 31. Here 40 becomes 31 and -2 becomes 0, whereas SetLayer refuses such values.
  collider.def.layer = std::clamp(def.layer, 0, kLayerCount - 1);
  body->colliders.push_back(index);
  // Reshape must run before Refresh, which relies on the outline and the hasShape flag it
  // computes.
  w.Reshape(index);
  w.Refresh(index, false);
  return {index, generation};
}

void World::RemoveCollider(ColliderId id) {
  WorldImpl& w = *m_impl;
  ColliderRec* collider = w.Collider(id);
  if (!collider) return;
  w.DestroyFixture(*collider, WorldImpl::Quiet::Drop);
  w.Unindex(*collider);
  auto& owned = w.bodies[collider->body].colliders;
  owned.erase(std::remove(owned.begin(), owned.end(), id.index), owned.end());
  if (!w.ignored.empty()) {
    // Either half of a key may name this slot, the smaller index being in the upper 32 bits. A key
    // left behind would make the slot's next collider ignore a partner it was not paired with.
    std::erase_if(w.ignored, [&](std::uint64_t key) {
      return static_cast<std::uint32_t>(key >> 32) == id.index || static_cast<std::uint32_t>(key) == id.index;
    });
  }
  collider->alive = false;
  ++collider->switchEpoch;
  w.freeColliders.push_back(id.index);
}

bool World::IsAlive(ColliderId collider) const {
  return m_impl->Collider(collider) != nullptr;
}

BodyId World::BodyOf(ColliderId id) const {
  const ColliderRec* collider = m_impl->Collider(id);
  return collider ? m_impl->IdOf(collider->body) : BodyId{};
}

ColliderDef World::Definition(ColliderId id) const {
  const ColliderRec* collider = m_impl->Collider(id);
  return collider ? collider->def : ColliderDef{};
}

std::uint64_t World::User(ColliderId id) const {
  const ColliderRec* collider = m_impl->Collider(id);
  return collider ? collider->def.user : 0;
}

void World::SetShape(ColliderId id, const Shape& shape) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider) return;
  collider->def.shape = shape;
  m_impl->Reshape(id.index);
  // The true asks for a new fixture, since the existing one still has the old geometry.
  m_impl->Refresh(id.index, true);
}

void World::SetScale(ColliderId id, Vec2 scale) {
  ColliderRec* collider = m_impl->Collider(id);
  // An unchanged scale returns early, which spares the contacts a needless fixture rebuild and
  // leaves shapeEpoch alone.
  if (!collider || (collider->def.scale.x == scale.x && collider->def.scale.y == scale.y)) return;
  collider->def.scale = scale;
  m_impl->Reshape(id.index);
  m_impl->Refresh(id.index, true);
}

void World::SetPlacement(ColliderId id, Vec2 offset, float angle) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider) return;
  if (collider->def.offset.x == offset.x && collider->def.offset.y == offset.y && collider->def.angle == angle) return;
  collider->def.offset = offset;
  collider->def.angle = angle;
  m_impl->Reshape(id.index, false);  // a move on the body is real movement, not a reshape
  m_impl->Refresh(id.index, true);
}

void World::SetLayer(ColliderId id, int layer) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider || !ValidLayer(layer)) return;
  collider->def.layer = layer;
  ++m_impl->solidsVersion;
  if (collider->fixture) collider->fixture->Refilter();
}

void World::SetTrigger(ColliderId id, bool trigger) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider || collider->def.trigger == trigger) return;
  collider->def.trigger = trigger;
  ++m_impl->solidsVersion;
  ++collider->switchEpoch;  // it turns into another kind of thing: old pairs end silently
  // No rebuild is needed: triggers have no fixture, so Refresh drops the existing one or creates
  // the missing one.
  m_impl->Refresh(id.index, false);
}

void World::SetMaterial(ColliderId id, Material material) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider) return;
  collider->def.material = material;
  if (b2Fixture* fixture = collider->fixture) {
    fixture->SetFriction(material.friction);
    fixture->SetRestitution(material.restitution);
    fixture->SetDensity(material.density);
    // The solver does not recompute a body's mass when a density changes, so this must come after
    // SetDensity. Without a fixture the stored material simply waits for CreateFixture.
    fixture->GetBody()->ResetMassData();
  }
}

void World::SetEnabled(ColliderId id, bool enabled) {
  ColliderRec* collider = m_impl->Collider(id);
  if (!collider || collider->def.enabled == enabled) return;
  collider->def.enabled = enabled;
  // Only disabling advances the epoch; that alone already invalidates every event queued before
  // the switch.
  if (!enabled) ++collider->switchEpoch;
  m_impl->Refresh(id.index, false);
}

bool World::IsEnabled(ColliderId id) const {
  const ColliderRec* collider = m_impl->Collider(id);
  return collider && collider->def.enabled;
}

std::optional<Rect> World::Bounds(ColliderId id) const {
  const ColliderRec* collider = m_impl->Collider(id);
  if (!collider || !m_impl->Live(*collider)) return std::nullopt;
  const Box2 box = BoundsOf(collider->world);
  // The box is turned from two corners into a corner and a size: lower (1, 2) and upper (4, 3)
  // give 1, 2, 3, 1.
  return Rect{static_cast<float>(box.lower.x), static_cast<float>(box.lower.y),
              static_cast<float>(box.upper.x - box.lower.x), static_cast<float>(box.upper.y - box.lower.y)};
}

}  // namespace engine::physics
