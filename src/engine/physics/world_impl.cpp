/*
 * Keeps three views of a scene in step: the body and collider records, the Box2D bodies and
 * fixtures, and two bounding-box trees, movers for colliders of swept bodies and solids for the
 * rest. A collider's definition flows through Reshape into a body-local outline, and Refresh then
 * decides whether it gets a fixture and an index entry. PlaceCollider turns the outline into world
 * geometry and updates the tree. The shared quiet mode governs how contact ends are taken while
 * fixtures are destroyed, and solidsVersion counts changes to the solids. Events are queued with
 * both colliders' switch epochs, so that later switches can void them.
 */
#include "engine/physics/backend/world_impl.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

b2BodyType SolverType(BodyKind kind) {
  switch (kind) {
    case BodyKind::Kinematic:
      return b2_kinematicBody;
    case BodyKind::Dynamic:
      return b2_dynamicBody;
    default:
      return b2_staticBody;
  }
}

// The solver welds points closer than half its slop and fails on a polygon that loses its area.
bool SolverCanHold(const Convex& local) {
  if (local.IsCircle()) return local.radius > 0;
  Convex welded;
  // The hull is built with the solver's own welding distance, so the area below is that of the
  // polygon as the solver would see it, not of the finer outline in the record.
  if (!ConvexHull(local.vertices.data(), local.count, 0.5 * static_cast<double>(b2_linearSlop), welded)) return false;
  double area = 0;
  for (int i = 0; i < welded.count; ++i) {
    // Each edge adds the cross product of its end points, and the modulo closes the loop. A unit
    // square about the origin adds 0.5 four times; halving the sum of 2 gives its area, 1.
    area +=
        Cross(welded.vertices[static_cast<size_t>(i)], welded.vertices[static_cast<size_t>((i + 1) % welded.count)]);
  }
  return area * 0.5 > 1e-6;
}

}  // namespace

WorldImpl::WorldImpl(WorldSettings worldSettings) : settings(worldSettings), solver(ToB2(worldSettings.gravity)) {
  layerMasks.fill(0xffffffffu);
  solver.SetContactListener(this);
  solver.SetContactFilter(this);
}

WorldImpl::~WorldImpl() {
  // The solver's own destructor frees its bodies; nothing may report back while it does.
  quiet = Quiet::Drop;
  solver.SetContactListener(nullptr);
}

namespace {
// The live record an id names in its table, or null: slot 0 is never used, and a reused slot has moved
// on to a later generation. One lookup for both the const and the mutable table.
template <class Records, class Id>
auto* LiveRecord(Records& records, Id id) {
  // The typed null has the same pointer type as &record, const or not, so both returns agree on
  // what auto* stands for.
  if (id.index == 0 || id.index >= records.size()) return decltype(&records[0]){nullptr};
  auto& record = records[id.index];
  return record.alive && record.generation == id.generation ? &record : nullptr;
}
}  // namespace

BodyRec* WorldImpl::Body(BodyId id) {
  return LiveRecord(bodies, id);
}

const BodyRec* WorldImpl::Body(BodyId id) const {
  return LiveRecord(bodies, id);
}

ColliderRec* WorldImpl::Collider(ColliderId id) {
  return LiveRecord(colliders, id);
}

const ColliderRec* WorldImpl::Collider(ColliderId id) const {
  return LiveRecord(colliders, id);
}

Pose WorldImpl::PoseOf(const BodyRec& body) const {
  if (body.solver) return {FromB2(body.solver->GetPosition()), body.solver->GetAngle()};
  return {ToVec2(body.position), static_cast<float>(body.angle)};
}

Placement WorldImpl::PlacementOf(const BodyRec& body) const {
  if (body.solver) {
    // The solver's ready cosine and sine are used as they are, while a swept body goes from its
    // double-precision state straight to a placement without passing through PoseOf's floats.
    const b2Transform& xf = body.solver->GetTransform();
    return {V2{xf.p.x, xf.p.y}, xf.q.c, xf.q.s};
  }
  return Placement::FromAngle(body.position, body.angle);
}

Vec2 WorldImpl::VelocityOf(const BodyRec& body) const {
  if (body.solver) return FromB2(body.solver->GetLinearVelocity());
  return ToVec2(body.direction * body.speed);
}

bool WorldImpl::Live(const ColliderRec& collider) const {
  // All four conditions must hold for a collider to be indexed or to have a fixture; the body's
  // switch counts as well as the collider's own.
  return collider.alive && collider.hasShape && collider.def.enabled && bodies[collider.body].enabled;
}

bool WorldImpl::LayersMeet(int a, int b) const {
  // The shift brings bit b of row a to the bottom. Both layers must be 0 to 31, which callers
  // ensure.
  return (layerMasks[static_cast<size_t>(a)] >> static_cast<unsigned>(b) & 1u) != 0;
}

std::uint64_t WorldImpl::PairKey(std::uint32_t a, std::uint32_t b) {
  // The smaller index goes into the upper half, so the order of arguments does not matter: (3, 7)
  // and (7, 3) both give 3 << 32 | 7.
  return a < b ? (std::uint64_t{a} << 32 | b) : (std::uint64_t{b} << 32 | a);
}

bool WorldImpl::Ignored(std::uint32_t a, std::uint32_t b) const {
  return !ignored.empty() && ignored.count(PairKey(a, b)) != 0;
}

void WorldImpl::Reshape(std::uint32_t index, bool outlineChanged) {
  ColliderRec& collider = colliders[index];
  const ColliderDef& def = collider.def;
  // Only the body-local outline is updated here; fixture and index still show the old one until
  // Refresh runs.
  collider.hasShape = ShapeOnBody(def.shape, ToV2(def.scale), ToV2(def.offset), def.angle, collider.local);
  if (outlineChanged) ++collider.shapeEpoch;
}

void WorldImpl::DestroyFixture(ColliderRec& collider, Quiet how) {
  if (!collider.fixture) return;
  quiet = how;
  // The solver reports the ends of touching contacts during this call, so the mode must be set
  // before it and reset after it.
  collider.fixture->GetBody()->DestroyFixture(collider.fixture);
  quiet = Quiet::No;
  collider.fixture = nullptr;
}

void WorldImpl::CreateFixture(std::uint32_t index) {
  ColliderRec& collider = colliders[index];
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2FixtureDef def;
  if (collider.local.IsCircle()) {
    circle.m_p = ToB2(collider.local.center);
    circle.m_radius = static_cast<float>(collider.local.radius);
    def.shape = &circle;
  } else {
    std::array<b2Vec2, kMaxPolygonVertices> points{};
    for (int i = 0; i < collider.local.count; ++i) {
      points[static_cast<size_t>(i)] = ToB2(collider.local.vertices[static_cast<size_t>(i)]);
    }
    // The solver copies the shape when the fixture is created, so these locals may go out of
    // scope. Refresh has checked with SolverCanHold that the outline survives the solver's
    // welding.
    polygon.Set(points.data(), collider.local.count);
    def.shape = &polygon;
  }
  def.friction = collider.def.material.friction;
  def.restitution = collider.def.material.restitution;
  def.restitutionThreshold = 0;  // every impact bounces by its restitution, however slow
  def.density = collider.def.material.density;
  // The slot index leads from a solver fixture back to its record.
  def.userData.pointer = index;
  collider.fixture = bodies[collider.body].solver->CreateFixture(&def);
}

void WorldImpl::Refresh(std::uint32_t index, bool rebuildFixture) {
  ColliderRec& collider = colliders[index];
  const BodyRec& body = bodies[collider.body];
  const bool live = collider.alive && Live(collider);
  // Having no fixture does not mean having no index entry: triggers, swept colliders and outlines
  // too small for the solver are still placed below as long as they are live.
  const bool wantsFixture = live && !collider.def.trigger && body.solver && SolverCanHold(collider.local);
  if (collider.fixture && (!wantsFixture || rebuildFixture)) {
    // Keep is used when a new fixture follows at once, Drop when the collider leaves the solver
    // for good.
    DestroyFixture(collider, wantsFixture ? Quiet::Keep : Quiet::Drop);
    if (wantsFixture) anyPending = true;
  }
  if (wantsFixture && !collider.fixture) CreateFixture(index);
  if (live) {
    PlaceCollider(index);
  } else {
    Unindex(collider);
  }
}

void WorldImpl::Unindex(ColliderRec& collider) {
  if (collider.proxy == b2_nullNode) return;
  if (!collider.inMovers) ++solidsVersion;
  (collider.inMovers ? movers : solids).DestroyProxy(collider.proxy);
  collider.proxy = b2_nullNode;
}

const b2AABB& WorldImpl::IndexBounds(const ColliderRec& collider) const {
  // The tree pads its boxes, so this is looser than collider.box, and an overlap with it does not
  // prove contact. The collider must have a proxy.
  return (collider.inMovers ? movers : solids).GetFatAABB(collider.proxy);
}

void WorldImpl::RefreshBody(std::uint32_t body, bool rebuildFixtures) {
  for (std::uint32_t collider : bodies[body].colliders)
    Refresh(collider, rebuildFixtures);
}

void WorldImpl::PlaceCollider(std::uint32_t index, const Box2* extra, V2 moved) {
  ColliderRec& collider = colliders[index];
  collider.world = Transformed(collider.local, PlacementOf(bodies[collider.body]));
  collider.box = BoundsOf(collider.world);
  // Only the indexed box grows by extra; collider.box stays tight around the current placement.
  Box2 box = collider.box;
  if (extra) {
    box.lower = {std::min(box.lower.x, extra->lower.x), std::min(box.lower.y, extra->lower.y)};
    box.upper = {std::max(box.upper.x, extra->upper.x), std::max(box.upper.y, extra->upper.y)};
  }
  b2AABB aabb;
  aabb.lowerBound = ToB2(box.lower);
  aabb.upperBound = ToB2(box.upper);
  const bool mover = bodies[collider.body].kind == BodyKind::Swept;
  if (!mover) ++solidsVersion;
  // A body that changed between swept and solved has its colliders in the wrong tree, and a proxy
  // number means nothing in the other one.
  if (collider.proxy != b2_nullNode && collider.inMovers != mover) Unindex(collider);
  if (collider.proxy == b2_nullNode) {
    collider.inMovers = mover;
    // The tree's user data is a tag, never followed: the collider's slot, not an address.
    collider.proxy =
        (mover ? movers : solids)
            .CreateProxy(aabb, reinterpret_cast<void*>(std::uintptr_t{index}));  // NOLINT(performance-no-int-to-ptr)
  } else {
    (mover ? movers : solids).MoveProxy(collider.proxy, aabb, ToB2(moved));
  }
  // These overall bounds only grow here. After boxes spanning 0 to 1 and 5 to 6 they cover 0 to 6,
  // even if the second collider then moves back.
  if (!bounds) {
    bounds = box;
  } else {
    bounds->lower = {std::min(bounds->lower.x, box.lower.x), std::min(bounds->lower.y, box.lower.y)};
    bounds->upper = {std::max(bounds->upper.x, box.upper.x), std::max(bounds->upper.y, box.upper.y)};
  }
}

void WorldImpl::PlaceBody(std::uint32_t body) {
  for (std::uint32_t collider : bodies[body].colliders) {
    if (Live(colliders[collider])) PlaceCollider(collider);
  }
}

void WorldImpl::CreateSolverBody(std::uint32_t index, Pose pose, Vec2 velocity, float angularVelocity) {
  BodyRec& body = bodies[index];
  b2BodyDef def;
  def.type = SolverType(body.kind);
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  def.linearVelocity = ToB2(velocity);
  def.angularVelocity = angularVelocity;
  // These settings come from the record, so callers must fill it first. Fixtures are not made
  // here; Refresh adds them.
  def.linearDamping = body.linearDamping;
  def.angularDamping = body.angularDamping;
  def.fixedRotation = body.fixedRotation;
  def.bullet = body.bullet;
  def.gravityScale = body.gravityScale;
  def.enabled = body.enabled;
  def.userData.pointer = index;
  body.solver = solver.CreateBody(&def);
}

void WorldImpl::DestroySolverBody(std::uint32_t index) {
  BodyRec& body = bodies[index];
  if (!body.solver) return;
  for (std::uint32_t collider : body.colliders)
    DestroyFixture(colliders[collider], Quiet::Drop);
  // Set again because DestroyFixture resets the mode to No.
  quiet = Quiet::Drop;
  solver.DestroyBody(body.solver);
  quiet = Quiet::No;
  body.solver = nullptr;
}

void WorldImpl::SetSweptVelocity(BodyRec& body, V2 velocity) {
  body.speed = Length(velocity);
  // A velocity of (3, 4) becomes speed 5 and direction (0.6, 0.8). Zero velocity gets a zero
  // direction, which avoids dividing by zero.
  body.direction = body.speed > 0 ? velocity * (1.0 / body.speed) : V2{};
}

void WorldImpl::Emit(EventKind kind, std::uint32_t self, std::uint32_t other, Vec2 point, Vec2 normal, Vec2 relative) {
  const ColliderRec& a = colliders[self];
  const ColliderRec& b = colliders[other];
  Event event;
  event.kind = kind;
  event.self = ColliderIdOf(self);
  event.other = ColliderIdOf(other);
  event.selfBody = IdOf(a.body);
  event.otherBody = IdOf(b.body);
  event.selfUser = a.def.user;
  event.otherUser = b.def.user;
  event.point = point;
  event.normal = normal;
  event.relativeVelocity = relative;
  // The epochs are copied at this moment, and PopEvent compares them with the current ones.
  events.push_back({event, a.switchEpoch, b.switchEpoch});
}

void WorldImpl::EmitBoth(EventKind kind, std::uint32_t a, std::uint32_t b, Vec2 point, Vec2 normalTowardsA,
                         Vec2 relativeA) {
  Emit(kind, a, b, point, normalTowardsA, relativeA);
  // The second view shares the point but flips both vectors: normal (0, 1) and relative velocity
  // (0, -3) for a become (0, -1) and (0, 3) for b.
  Emit(kind, b, a, point, {-normalTowardsA.x, -normalTowardsA.y}, {-relativeA.x, -relativeA.y});
}

}  // namespace engine::physics
