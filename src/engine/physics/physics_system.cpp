/*
 * Keeps scene transforms and a physics world in step. Sync pushes changed transforms into the
 * world, the world steps, WriteBack copies moved bodies back to their objects, and Deliver hands
 * the queued events to components. Versions stored on bodies and colliders tell the system's own
 * writes from the game's, so each write to a transform here is followed by storing its new
 * version. Between steps OnBeforeDraw puts in blended poses, which OnInput takes out again. Each
 * collider is tagged with its slot in m_colliders, through which events and query hits find their
 * way back to the scene.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// Transforms give degrees and the world takes radians, so a rotation of 180 goes in as about 3.14.
physics::Pose PoseOf(const Transform& transform) {
  return {transform.Position(), transform.Rotation() * kDegToRad};
}

physics::QueryFilter ToQuery(PhysicsFilter filter) {
  return {filter.layerMask, filter.triggers};
}

// The object whose transform the collider's body follows.
Object& BodyObject(Collider& collider) {
  RigidBody* body = collider.AttachedRigidBody();
  return body ? body->GetObject() : collider.GetObject();
}

// Calls hook on every live component of the object; the list is copied, as a hook may add components.
template <typename Hook>
void TellObject(Engine& engine, Object& object, Hook&& hook) {
  std::vector<Ref<Component>> components;
  components.reserve(object.Components().size());
  for (auto& component : object.Components())
    components.emplace_back(component.get());
  // An earlier hook may have destroyed or disabled a later component, so each one is looked up and
  // tested again just before its turn.
  for (Ref<Component>& ref : components) {
    Component* component = ref.Get();
    if (!component || !component->IsActiveAndEnabled() || component->IsDestroying()) continue;
    engine.Guard("contact", [&] { hook(*component); });
  }
}

bool IsTriggerEvent(physics::EventKind kind) {
  using Kind = physics::EventKind;
  return kind == Kind::TriggerEnter || kind == Kind::TriggerStay || kind == Kind::TriggerExit;
}

// The other side's report of the same overlap.
bool Mirrors(const physics::Event& event, const physics::Event& first) {
  // If the first event has collider A as self and B as other, only an event of the same kind with
  // B as self and A as other matches.
  return event.kind == first.kind && event.self == first.other && event.other == first.self;
}

// Holds the engine's destroys for as long as it lives.
class DestroyHold {
 public:
  explicit DestroyHold(Engine& engine) : m_engine(engine) { m_engine.HoldDestroys(); }
  ~DestroyHold() { m_engine.ReleaseDestroys(); }
  DestroyHold(const DestroyHold&) = delete;
  DestroyHold& operator=(const DestroyHold&) = delete;

 private:
  Engine& m_engine;
};

}  // namespace

// Slot 0 is taken up here by an empty entry and means "no slot", so the first collider gets slot
// 1.
PhysicsSystem::PhysicsSystem(physics::WorldSettings settings) : m_world(settings), m_colliders(1) {}
PhysicsSystem::~PhysicsSystem() = default;

// A collider that still has an id is only switched on again. One without an id may still own a
// slot, after Release has dropped its body, and then keeps it; otherwise it takes the most
// recently freed slot or a new one at the end.
void PhysicsSystem::Attach(Collider& collider) {
  if (collider.m_id) {
    m_world.SetEnabled(collider.m_id, true);
    return;
  }
  if (collider.m_slot == 0) {
    if (!m_freeSlots.empty()) {
      collider.m_slot = m_freeSlots.back();
      m_freeSlots.pop_back();
      m_colliders[collider.m_slot] = &collider;
    } else {
      collider.m_slot = static_cast<std::uint32_t>(m_colliders.size());
      m_colliders.emplace_back(&collider);
    }
  }
  RigidBody* owner = collider.GetObject().GetInParent<RigidBody>();
  collider.m_body = owner;
  physics::BodyId body;
  if (owner) {
    // The collider may be attached before its body's OnEnable has run, so the body is made on
    // demand.
    body = EnsureBody(*owner);
  } else {
    // With no rigid body to follow, the collider gets a static body of its own. A set m_ownBody is
    // what later tells Place and Detach of this case.
    collider.m_ownBody =
        m_world.CreateBody({.kind = physics::BodyKind::Static, .pose = PoseOf(collider.GetTransform())});
    body = collider.m_ownBody;
  }
  physics::ColliderDef def = collider.m_def;
  def.shape = collider.MakeShape();
  def.layer = collider.GetObject().Layer();
  def.user = collider.m_slot;
  def.enabled = true;
  collider.m_id = m_world.AddCollider(body, def);
  // Needs the id and body links set above. It also records the transform's version, so the next
  // Sync skips a collider that has not moved.
  Place(collider);
}

// Each part is removed only if present, so this works on a half-attached collider and a second
// call does nothing.
void PhysicsSystem::Detach(Collider& collider) {
  if (collider.m_id) m_world.RemoveCollider(collider.m_id);
  if (collider.m_ownBody) m_world.DestroyBody(collider.m_ownBody);
  collider.m_id = {};
  collider.m_ownBody = {};
  collider.m_body = nullptr;
  if (collider.m_slot != 0) {
    // Emptying the entry makes Lookup return null for events that still carry this tag, until
    // another collider takes the slot.
    m_colliders[collider.m_slot] = nullptr;
    m_freeSlots.push_back(collider.m_slot);
    collider.m_slot = 0;
  }
}

physics::BodyId PhysicsSystem::EnsureBody(RigidBody& body) {
  // Colliders and the body's own OnEnable both come here; the early return keeps one world body
  // and one m_bodies entry for each RigidBody.
  if (body.m_id) return body.m_id;
  physics::BodyDef def = body.m_def;
  def.pose = PoseOf(body.GetTransform());
  def.enabled = body.IsActiveAndEnabled();
  body.m_id = m_world.CreateBody(def);
  // The pose has just been handed over, so Sync need not send it again.
  body.m_syncedVersion = body.GetTransform().Version();
  m_bodies.emplace_back(&body);
  return body.m_id;
}

void PhysicsSystem::Release(RigidBody& body) {
  if (!body.m_id) return;
  m_world.DestroyBody(body.m_id);  // takes its colliders along, silently
  body.m_id = {};
  std::erase_if(m_bodies, [&](const Ref<RigidBody>& ref) { return ref.Get() == &body || !ref; });
  // Its colliders stand on their own from the next sync, if they are still in play.
  for (Ref<Collider>& ref : m_colliders) {
    // The slot stays taken, so Sync still finds the collider in this list, sees that it has no id
    // and attaches it again.
    if (Collider* collider = ref.Get(); collider && collider->m_body.Get() == &body) {
      collider->m_id = {};
      collider->m_body = nullptr;
    }
  }
}

void PhysicsSystem::Place(Collider& collider) {
  const Transform& own = collider.GetTransform();
  if (collider.m_ownBody) {
    m_world.SetPose(collider.m_ownBody, PoseOf(own));
    m_world.SetPlacement(collider.m_id, {}, 0);
  } else {
    // On a body, its place is its object's pose relative to the body's object, in world units.
    const Transform& body = BodyObject(collider).GetTransform();
    // The difference is turned back into the body's own axes: with the body at (10, 0) turned by
    // 90 degrees and the collider at (10, 2), the difference (0, 2) becomes the offset (2, 0).
    const Vec2 offset = Rotate(own.Position() - body.Position(), -body.Rotation());
    m_world.SetPlacement(collider.m_id, offset, DeltaAngle(body.Rotation(), own.Rotation()) * kDegToRad);
  }
  m_world.SetScale(collider.m_id, own.LossyScale());
  if (collider.m_syncedLayer != collider.GetObject().Layer()) {
    collider.m_syncedLayer = collider.GetObject().Layer();
    m_world.SetLayer(collider.m_id, collider.m_syncedLayer);
  }
  collider.m_syncedVersion = own.Version();
}

void PhysicsSystem::Sync() {
  for (const Ref<RigidBody>& ref : m_bodies) {
    RigidBody* body = ref.Get();
    if (!body || !body->m_id) continue;
    const Transform& transform = body->GetTransform();
    // A differing version means the transform was changed by something other than this system, and
    // only then is the simulated pose overridden.
    if (transform.Version() == body->m_syncedVersion) continue;
    m_world.SetPose(body->m_id, PoseOf(transform));
    body->m_syncedVersion = transform.Version();
  }
  for (const Ref<Collider>& ref : m_colliders) {
    Collider* collider = ref.Get();
    if (!collider) continue;
    if (!collider->m_id) {
      if (collider->IsActiveAndEnabled()) Attach(*collider);  // its body went away
      continue;
    }
    const bool moved = collider->GetTransform().Version() != collider->m_syncedVersion;
    if (!moved && collider->m_syncedLayer == collider->GetObject().Layer()) continue;
    if (moved && collider->GetObject().GetInParent<RigidBody>() != collider->m_body.Get()) {
      Detach(*collider);  // moved under another body, or from under one
      // Detach has just freed this slot and Attach takes the last freed one, so the same entry is
      // refilled and m_colliders does not grow while the loop runs over it.
      if (collider->IsActiveAndEnabled()) Attach(*collider);
      continue;
    }
    Place(*collider);
  }
}

// A result implies that body is not null, which WriteBack and OnBeforeDraw rely on when they use
// the pointer afterwards.
std::optional<PhysicsSystem::Move> PhysicsSystem::StepMove(const RigidBody* body) const {
  if (!body || !body->m_id || body->Kind() == physics::BodyKind::Static || !m_world.IsEnabled(body->m_id))
    return std::nullopt;
  Move move{m_world.PreviousPose(body->m_id), m_world.GetPose(body->m_id)};
  if (move.now.position == move.before.position && move.now.angle == move.before.angle) return std::nullopt;
  return move;
}

void PhysicsSystem::WriteBack() {
  for (const Ref<RigidBody>& ref : m_bodies) {
    RigidBody* body = ref.Get();
    // A body that did not move leaves its object alone, so a tween that carries it is not cut short.
    const std::optional<Move> move = StepMove(body);
    if (!move) continue;
    const auto& [before, now] = *move;
    Transform& transform = body->GetTransform();
    transform.SetPosition(now.position);
    // A body that only slid keeps its object's rotation exactly, without a trip through radians
    // and back.
    if (now.angle != before.angle) transform.SetRotation(now.angle * kRadToDeg);
    // Without this the next Sync would take the write for a move by the game and set the body's
    // pose again.
    body->m_syncedVersion = transform.Version();
  }
}

void PhysicsSystem::OnBeforeDraw(Engine& engine) {
  m_shown.clear();
  const float alpha = engine.PhysicsStepFraction();
  for (const Ref<RigidBody>& ref : m_bodies) {
    RigidBody* body = ref.Get();
    const std::optional<Move> move = StepMove(body);
    if (!move) continue;
    const auto& [before, now] = *move;
    Transform& transform = body->GetTransform();
    if (transform.Version() != body->m_syncedVersion) continue;  // moved by the game since the step: show that
    // The true local pose is saved before the blended one replaces it. With steps at x 4 and 6 and
    // a fraction of 0.5, the object is drawn at about x 5 and later put back at 6.
    m_shown.push_back({ref, transform.LocalPosition(), transform.LocalRotation()});
    Vec2 world = body->InterpolatedPosition(alpha);
    Object* parent = body->GetObject().Parent();
    transform.SetLocalPositionRaw(parent ? parent->GetTransform().InverseTransformPoint(world) : world);
    if (now.angle != before.angle) {
      float degrees = body->InterpolatedRotation(alpha);
      transform.SetLocalRotationRaw(parent ? degrees - parent->GetTransform().Rotation() : degrees);
    }
    // Marks the drawn pose as the system's own: Sync will not push it into the world, and OnInput
    // can tell whether the game has moved the object since.
    body->m_syncedVersion = transform.Version();
  }
}

// Each scene's builder sets the layer rules and gravity it plays by; they start afresh for every scene.
void PhysicsSystem::OnSceneUnloading(Engine&) {
  m_world.ResetSceneRules();
}

void PhysicsSystem::OnInput(Engine&) {
  for (const Shown& shown : m_shown) {
    RigidBody* body = shown.body.Get();
    if (!body) continue;
    Transform& transform = body->GetTransform();
    if (transform.Version() != body->m_syncedVersion) continue;  // the game has placed it since
    transform.SetLocalPositionRaw(shown.position);
    transform.SetLocalRotationRaw(shown.rotation);
    body->m_syncedVersion = transform.Version();
  }
  m_shown.clear();
}

// Null for slot 0, a freed slot, a collider that is gone and a tag out of range.
Collider* PhysicsSystem::Lookup(std::uint64_t user) const {
  return user < m_colliders.size() ? m_colliders[user].Get() : nullptr;
}

void PhysicsSystem::Tell(Engine& engine, const physics::Event& event) {
  Collider* self = Lookup(event.selfUser);
  Collider* other = Lookup(event.otherUser);
  // An event is dropped when either collider has gone since the world queued it.
  if (!self || !other) return;
  Object& selfObject = self->GetObject();
  Object& bodyObject = BodyObject(*self);
  const auto tell = [&](auto&& hook) {
    TellObject(engine, selfObject, hook);
    // A collider on a child object reports to the child first, then to the object carrying the
    // body. When both are the same object, the test keeps its components from hearing twice.
    if (&bodyObject != &selfObject) TellObject(engine, bodyObject, hook);
  };
  using Kind = physics::EventKind;
  if (IsTriggerEvent(event.kind)) {
    const TriggerContact trigger{self, other, &other->GetObject()};
    if (event.kind == Kind::TriggerEnter) tell([&](Component& c) { c.OnTriggerEnter(trigger); });
    if (event.kind == Kind::TriggerStay) tell([&](Component& c) { c.OnTriggerStay(trigger); });
    if (event.kind == Kind::TriggerExit) tell([&](Component& c) { c.OnTriggerExit(trigger); });
    return;
  }
  const Contact contact{self,        other,        &other->GetObject(),   other->AttachedRigidBody(),
                        event.point, event.normal, event.relativeVelocity};
  if (event.kind == Kind::ContactBegin) tell([&](Component& c) { c.OnContactBegin(contact); });
  if (event.kind == Kind::ContactStay) tell([&](Component& c) { c.OnContactStay(contact); });
  if (event.kind == Kind::ContactEnd) tell([&](Component& c) { c.OnContactEnd(contact); });
}

void PhysicsSystem::Deliver(Engine& engine) {
  physics::Event event;
  bool pending = m_world.PopEvent(event);
  while (pending) {
    // Kept as a copy because the next PopEvent overwrites event while looking one ahead for the
    // mirrored report.
    const physics::Event first = event;
    if (!IsTriggerEvent(first.kind)) {
      Tell(engine, first);
      pending = m_world.PopEvent(event);
      continue;
    }
    // A pick-up that takes itself away and the picker that counts it must both see the other whole,
    // whichever of them is told first: the two sides of one overlap are told before a destroy that either
    // asks for takes effect.
    DestroyHold hold(engine);
    Tell(engine, first);
    pending = m_world.PopEvent(event);
    // Only the very next event can share the hold. If it is not the mirror, it stays pending and
    // starts the next round, after this round's hold has been released.
    if (pending && Mirrors(event, first)) {
      Tell(engine, event);
      pending = m_world.PopEvent(event);
    }
  }
}

// WriteBack comes before Deliver so that hooks see objects where the step has left them.
void PhysicsSystem::OnPhysicsStep(Engine& engine, float) {
  Sync();
  m_world.Step();
  WriteBack();
  Deliver(engine);
}

// Hits whose tag no longer leads to a collider are left out, so the result can be shorter than the
// input; the order is kept.
std::vector<PhysicsHit> PhysicsSystem::Convert(const std::vector<physics::Hit>& hits) const {
  std::vector<PhysicsHit> out;
  out.reserve(hits.size());
  for (const physics::Hit& hit : hits) {
    if (Collider* collider = Lookup(hit.user)) {
      out.push_back({collider, hit.point, hit.normal, hit.centroid, hit.distance});
    }
  }
  return out;
}

std::optional<PhysicsHit> PhysicsSystem::RayCast(Vec2 origin, Vec2 direction, float distance, PhysicsFilter filter) {
  // Moves made since the last step count at once, as the world is brought up to date before it is
  // asked.
  Sync();
  const auto hit = m_world.RayCast(origin, direction, distance, ToQuery(filter));
  if (!hit) return std::nullopt;
  auto converted = Convert({*hit});
  if (converted.empty()) return std::nullopt;
  return converted.front();
}

std::vector<PhysicsHit> PhysicsSystem::RayCastAll(Vec2 origin, Vec2 direction, float distance, PhysicsFilter filter) {
  Sync();
  return Convert(m_world.RayCastAll(origin, direction, distance, ToQuery(filter)));
}

std::optional<PhysicsHit> PhysicsSystem::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                    PhysicsFilter filter) {
  Sync();
  const auto hit = m_world.CircleCast(origin, radius, direction, distance, ToQuery(filter));
  if (!hit) return std::nullopt;
  auto converted = Convert({*hit});
  if (converted.empty()) return std::nullopt;
  return converted.front();
}

std::vector<PhysicsHit> PhysicsSystem::OverlapPoint(Vec2 point, PhysicsFilter filter) {
  Sync();
  return Convert(m_world.OverlapPoint(point, ToQuery(filter)));
}

std::vector<PhysicsHit> PhysicsSystem::OverlapCircle(Vec2 centre, float radius, PhysicsFilter filter) {
  Sync();
  return Convert(m_world.OverlapCircle(centre, radius, ToQuery(filter)));
}

std::vector<PhysicsHit> PhysicsSystem::OverlapBox(Vec2 centre, Vec2 size, float degrees, PhysicsFilter filter) {
  Sync();
  // The world takes half extents and radians: a size of (4, 2) turned by 90 degrees goes in as (2,
  // 1) and about 1.57.
  return Convert(m_world.OverlapBox(centre, size * 0.5f, degrees * kDegToRad, ToQuery(filter)));
}

}  // namespace engine
