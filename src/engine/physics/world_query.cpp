/*
 * Finds what a ray, a moving circle or a still shape meets in the world. The World methods convert
 * their input to V2 and hand it to a Caster; a ray is a cast of radius 0 and a point an overlap of
 * radius 0, so Cast and Overlaps carry all but the box query. Each search takes the same path: a
 * box query offers candidate colliders, Accepts filters them, an exact shape test decides, and
 * Make builds the Hit.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/backend/world_impl.h"

namespace engine::physics {
namespace {

// How far along the unit direction from origin the box (grown by r) still lies; 0 when never.
double ReachWithin(const Box2& box, V2 origin, V2 dir, double r) {
  // Starting at 0 rules out a box behind the origin. For a box from x 2 to 5 and r 0, a ray along
  // +x from 0 gives enter 2, exit 5 and returns 5; from 10 it gives exit -5, below enter, and
  // returns 0.
  double enter = 0;
  double exit = std::numeric_limits<double>::infinity();
  const double lower[2] = {box.lower.x - r, box.lower.y - r};
  const double upper[2] = {box.upper.x + r, box.upper.y + r};
  const double from[2] = {origin.x, origin.y};
  const double along[2] = {dir.x, dir.y};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this axis would divide by zero, so it is only checked for lying between
    // the two sides.
    if (along[axis] == 0) {
      if (from[axis] < lower[axis] || from[axis] > upper[axis]) return 0;
      continue;
    }
    double t0 = (lower[axis] - from[axis]) / along[axis];
    double t1 = (upper[axis] - from[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  return exit >= enter ? exit : 0;
}

struct Caster {
  const WorldImpl& w;
  QueryFilter filter;

  bool Accepts(std::uint32_t index) const {
    const ColliderRec& c = w.colliders[index];
    // The shift binds before the &, so a mask of 5 accepts layers 0 and 2 and refuses layer 1.
    return (filter.layerMask >> static_cast<unsigned>(c.def.layer) & 1u) != 0 && (filter.triggers || !c.def.trigger);
  }

  Hit Make(std::uint32_t index, V2 point, V2 normal, V2 centroid, double distance) const {
    const ColliderRec& c = w.colliders[index];
    return {w.ColliderIdOf(index),       w.IdOf(c.body), c.def.user, ToVec2(point), ToVec2(normal), ToVec2(centroid),
            static_cast<float>(distance)};
  }

  // Every collider the circle touches along its way, each at its first contact, nearest first.
  std::vector<Hit> Cast(V2 origin, double r, V2 direction, double distance, bool all) const {
    std::vector<Hit> hits;
    const V2 dir = Normalized(direction);
    // With no direction there is no path: distance is ignored and the hits come back in the order
    // they were found.
    if (dir.x == 0 && dir.y == 0) return Overlaps(origin, r);
    // An infinite length would spoil the box and the products with hit.t, so it is cut to where
    // the world's bounds end.
    if (std::isinf(distance)) distance = w.bounds ? ReachWithin(*w.bounds, origin, dir, r) : 0;
    // Written as a negation so that NaN is turned away along with negative lengths.
    if (!(distance >= 0)) return hits;
    const V2 d = dir * distance;
    Box2 box{{std::min(origin.x, origin.x + d.x), std::min(origin.y, origin.y + d.y)},
             {std::max(origin.x, origin.x + d.x), std::max(origin.y, origin.y + d.y)}};
    box.lower -= V2{r + kTouch, r + kTouch};
    box.upper += V2{r + kTouch, r + kTouch};
    std::optional<std::pair<std::uint32_t, SweepHit>> best;
    // Sweep times are fractions of the cast, so the tolerance becomes one too: over 10 units, a
    // tolerance of 0.01 would be 0.001.
    const double tieT = distance > 0 ? kTouch / distance : 0;
    w.Query(box, [&](std::uint32_t index) {
      if (!Accepts(index)) return;
      const Convex& shape = w.colliders[index].world;
      SweepHit hit;
      // Overlap no deeper than kTouch counts as touching and is left to the sweep. A cast of
      // length 0 reports only these starts inside.
      if (CircleGap(shape, origin, r).gap < -kTouch) {
        hit = {0, -dir, origin, true};  // started inside: found at once, facing back along the cast
      } else if (const auto swept = distance > 0 ? SweepCircle(shape, origin, r, d, kTouch) : std::nullopt) {
        hit = *swept;
      } else {
        return;
      }
      if (all) {
        hits.push_back(Make(index, hit.point, hit.normal, origin + d * hit.t, hit.t * distance));
      } else if (!best || Earlier(hit, best->second, tieT)) {
        best = {{index, hit}};
      }
    });
    if (best)
      hits.push_back(Make(best->first, best->second.point, best->second.normal, origin + d * best->second.t,
                          best->second.t * distance));
    // Stable, so colliders at equal distance, such as several the cast started inside, keep the
    // order in which they were found.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    return hits;
  }

  std::vector<Hit> Overlaps(V2 centre, double r) const {
    std::vector<Hit> hits;
    const Box2 box{centre - V2{r, r}, centre + V2{r, r}};
    w.Query(box, [&](std::uint32_t index) {
      // The strict test leaves out a collider that the circle only touches at its edge.
      if (Accepts(index) && CircleGap(w.colliders[index].world, centre, r).gap < 0) {
        hits.push_back(Make(index, centre, {}, centre, 0));
      }
    });
    return hits;
  }
};

// Cast without all yields at most one hit, except when a zero direction made it an overlap; then
// the first one found is taken.
std::optional<Hit> First(std::vector<Hit> hits) {
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace

std::optional<Hit> World::RayCast(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
  return First(Caster{*m_impl, filter}.Cast(ToV2(origin), 0, ToV2(direction), distance, false));
}

std::vector<Hit> World::RayCastAll(Vec2 origin, Vec2 direction, float distance, QueryFilter filter) const {
  return Caster{*m_impl, filter}.Cast(ToV2(origin), 0, ToV2(direction), distance, true);
}

std::optional<Hit> World::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                     QueryFilter filter) const {
  return First(Caster{*m_impl, filter}.Cast(ToV2(origin), std::max(radius, 0.0f), ToV2(direction), distance, false));
}

std::vector<Hit> World::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                      QueryFilter filter) const {
  return Caster{*m_impl, filter}.Cast(ToV2(origin), std::max(radius, 0.0f), ToV2(direction), distance, true);
}

std::vector<Hit> World::OverlapPoint(Vec2 point, QueryFilter filter) const {
  return Caster{*m_impl, filter}.Overlaps(ToV2(point), 0);
}

std::vector<Hit> World::OverlapCircle(Vec2 centre, float radius, QueryFilter filter) const {
  return Caster{*m_impl, filter}.Overlaps(ToV2(centre), std::max(radius, 0.0f));
}

std::vector<Hit> World::OverlapBox(Vec2 centre, Vec2 halfSize, float angle, QueryFilter filter) const {
  std::vector<Hit> hits;
  Convex box;
  // If no shape can be built from these sizes, nothing is hit.
  if (!ShapeOnBody(Shape::Box(halfSize), {1, 1}, ToV2(centre), angle, box)) return hits;
  const Caster caster{*m_impl, filter};
  m_impl->Query(BoundsOf(box), [&](std::uint32_t index) {
    if (caster.Accepts(index) && ShapesOverlap(box, m_impl->colliders[index].world)) {
      hits.push_back(caster.Make(index, ToV2(centre), {}, ToV2(centre), 0));
    }
  });
  return hits;
}

}  // namespace engine::physics
