#pragma once
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/circle_sweep.h"
#include "engine/physics/convex.h"
#include "engine/physics/world.h"

namespace engine::physics {

// Closer than this (world units), a ball touches a surface; deeper, it is pushed out.
inline constexpr double kTouch = 1e-6;

// The touch distance near p: bricks placed by 32-bit positions are flush only to a few units in the
// last place of their coordinates, so a seam there must still read as one face.
inline double TouchNear(V2 p) {
  return std::max(kTouch, 4e-7 * std::max(std::abs(p.x), std::abs(p.y)));
}

struct ColliderRec {
  std::uint32_t generation = 0;
  bool alive = false;
  std::uint32_t body = 0;
  ColliderDef def;
  bool hasShape = false;  // the outline holds something
  Convex local;           // on the body
  Convex world;
  Box2 box;  // the world outline's bounds
  b2Fixture* fixture = nullptr;
  std::int32_t proxy = b2_nullNode;
  bool inMovers = false;          // indexed among the swept balls, apart from what they bounce off
  std::uint32_t switchEpoch = 0;  // changes whenever the collider leaves the world: off, removed, body off
  std::uint32_t shapeEpoch = 0;   // changes with its outline or scale
};

struct BodyRec {
  std::uint32_t generation = 0;
  bool alive = false;
  BodyKind kind = BodyKind::Static;
  bool enabled = true;
  std::uint64_t user = 0;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0;
  bool fixedRotation = false;
  bool bullet = false;
  b2Body* solver = nullptr;  // every kind but swept
  // Swept balls: pose and motion kept here, in doubles, so that speed stays exact.
  V2 position;
  double angle = 0;
  V2 direction;  // unit, or zero at rest
  double speed = 0;
  Pose previous;
  std::vector<std::uint32_t> colliders;
  // Swept balls: what they hit in the last step (ended in the next) and their centre's path.
  struct Touch {
    std::uint32_t collider = 0;
    std::uint32_t generation = 0;
    std::uint32_t epoch = 0;
  };
  std::vector<Touch> touching;
  std::vector<V2> path;
  // Swept balls: what they may bounce off within nearBox, valid while solidsVersion is nearVersion.
  struct Near {
    std::uint32_t collider = 0;
    Box2 box;  // its bounds when gathered, kept beside it for a quick test
  };
  std::vector<Near> near;
  Box2 nearBox;
  std::uint64_t nearVersion = 0;
};

// A tracked solver contact. pending: its fixture was rebuilt and the solver has not yet re-found it.
struct ContactPair {
  std::uint64_t begunStep = 0;
  bool pending = false;
};

// One side of a trigger pair as it was when last seen.
struct PairSide {
  std::uint32_t collider = 0;
  std::uint32_t generation = 0;
  std::uint32_t switchEpoch = 0;
  std::uint32_t shapeEpoch = 0;
};

struct TriggerPair {
  PairSide trigger;
  PairSide other;
  std::uint64_t seenStep = 0;
};

struct QueuedEvent {
  Event event;
  std::uint32_t selfEpoch = 0;
  std::uint32_t otherEpoch = 0;
};

struct WorldImpl final : b2ContactListener, b2ContactFilter {
  explicit WorldImpl(WorldSettings settings);
  ~WorldImpl() override;

  WorldSettings settings;
  b2World solver;
  // Two indexes: what balls bounce off, and the swept balls themselves, so that a dense volley does
  // not slow each ball's own search.
  b2DynamicTree solids;
  b2DynamicTree movers;
  std::vector<BodyRec> bodies = std::vector<BodyRec>(1);  // slot 0 is the empty handle
  std::vector<std::uint32_t> freeBodies;
  std::vector<ColliderRec> colliders = std::vector<ColliderRec>(1);
  std::vector<std::uint32_t> freeColliders;
  std::array<std::uint32_t, kLayerCount> layerMasks{};
  std::unordered_set<std::uint64_t> ignored;
  std::unordered_map<std::uint64_t, ContactPair> contacts;
  std::unordered_map<std::uint64_t, TriggerPair> triggers;
  std::vector<QueuedEvent> events;
  std::size_t nextEvent = 0;
  std::uint64_t stepIndex = 0;
  // Changes whenever anything a ball bounces off is added, moved, removed or filtered differently.
  std::uint64_t solidsVersion = 1;
  bool anyPending = false;
  // How the solver's end of a contact is taken while we change fixtures ourselves.
  enum class Quiet { No, Drop, Keep };
  Quiet quiet = Quiet::No;
  // Grows to hold every collider ever placed; bounds the reach of unlimited casts.
  std::optional<Box2> bounds;

  // Handles; null for an empty or stale one.
  BodyRec* Body(BodyId id);
  const BodyRec* Body(BodyId id) const;
  ColliderRec* Collider(ColliderId id);
  const ColliderRec* Collider(ColliderId id) const;
  BodyId IdOf(std::uint32_t body) const { return {body, bodies[body].generation}; }
  ColliderId ColliderIdOf(std::uint32_t collider) const { return {collider, colliders[collider].generation}; }

  // Pose and placement of a body now.
  Pose PoseOf(const BodyRec& body) const;
  Placement PlacementOf(const BodyRec& body) const;
  Vec2 VelocityOf(const BodyRec& body) const;
  // Whether the collider takes part in the world now.
  bool Live(const ColliderRec& collider) const;
  bool LayersMeet(int a, int b) const;
  bool Ignored(std::uint32_t a, std::uint32_t b) const;
  static std::uint64_t PairKey(std::uint32_t a, std::uint32_t b);

  // Brings the collider's fixture and index entry in line with its state. A rebuilt fixture keeps
  // its solver contacts pending instead of ending them.
  void Refresh(std::uint32_t index, bool rebuildFixture);
  void RefreshBody(std::uint32_t body, bool rebuildFixtures);
  // Recomputes the collider's outline on its body from its definition; outlineChanged marks a new
  // size or shape (whose lost overlaps end silently) rather than a move on the body.
  void Reshape(std::uint32_t index, bool outlineChanged = true);
  // Moves the collider's world outline and index entry to its body's pose; extra widens the entry,
  // and moved (its last displacement) lets the index foresee the next.
  void PlaceCollider(std::uint32_t index, const Box2* extra = nullptr, V2 moved = {});
  void PlaceBody(std::uint32_t body);
  void Unindex(ColliderRec& collider);
  const b2AABB& IndexBounds(const ColliderRec& collider) const;
  void CreateSolverBody(std::uint32_t index, Pose pose, Vec2 velocity, float angularVelocity);
  void DestroySolverBody(std::uint32_t index);
  void DestroyFixture(ColliderRec& collider, Quiet how);
  void CreateFixture(std::uint32_t index);
  void SetSweptVelocity(BodyRec& body, V2 velocity);

  // Calls visit(collider) for every indexed collider whose entry overlaps the box; with solidsOnly,
  // swept balls are left out.
  template <typename Visit>
  void Query(const Box2& box, Visit&& visit, bool solidsOnly = false) const;

  // Events.
  void Emit(EventKind kind, std::uint32_t self, std::uint32_t other, Vec2 point, Vec2 normal, Vec2 relative);
  void EmitBoth(EventKind kind, std::uint32_t a, std::uint32_t b, Vec2 point, Vec2 normalTowardsA, Vec2 relativeA);

  // The step's passes.
  void EmitSolverStays();
  void PlaceMovedSolverBodies();
  void SweepBall(std::uint32_t index);
  void PassTriggers();
  bool TriggerOverlaps(std::uint32_t trigger, std::uint32_t other) const;
  // The earliest solid hit of a circle moved by d, among colliders accepted by the filter.
  struct CastHit {
    std::uint32_t collider = 0;
    SweepHit hit;
  };
  std::optional<CastHit> FirstAmong(const std::vector<BodyRec::Near>& candidates, V2 p, double r, V2 d) const;
  // The ball's candidates for a step that stays within reach of centre.
  const std::vector<BodyRec::Near>& Near(BodyRec& body, std::uint32_t ball, V2 centre, double reach);
  bool SolidFor(std::uint32_t candidate, std::uint32_t ball) const;

  // b2ContactListener and b2ContactFilter.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
};

inline V2 ToV2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 ToVec2(V2 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
inline b2Vec2 ToB2(V2 v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y)};
}
inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

template <typename Visit>
void WorldImpl::Query(const Box2& box, Visit&& visit, bool solidsOnly) const {
  struct Adapter {
    const b2DynamicTree* tree;
    Visit* visit;
    bool QueryCallback(std::int32_t proxy) {
      (*visit)(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(tree->GetUserData(proxy))));
      return true;
    }
  };
  b2AABB aabb;
  aabb.lowerBound = ToB2(box.lower);
  aabb.upperBound = ToB2(box.upper);
  Adapter inSolids{&solids, &visit};
  solids.Query(&inSolids, aabb);
  if (solidsOnly) return;
  Adapter inMovers{&movers, &visit};
  movers.Query(&inMovers, aabb);
}

}  // namespace engine::physics
