/*
 * Builds convex outlines in doubles and measures how far they lie from circles, swept circles and
 * each other. ShapeOnBody scales and places a definition on its body, sending boxes and polygons
 * through ConvexHull, and Transformed then carries the result to a new pose. Polygons run
 * counter-clockwise, and normal i is the outward unit normal of the edge from vertex i to the
 * next; the separation and inside tests rely on both. Gaps are signed, with negative meaning
 * overlap.
 */
#include "engine/physics/convex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Squared distance from p to the segment a-b, and the nearest point on it.
double SegmentDistanceSquared(V2 p, V2 a, V2 b, V2& nearest) {
  const V2 e = b - a;
  const double ee = Dot(e, e);
  // A segment of no length has ee = 0 and counts as the point a, which avoids dividing by zero.
  double t = ee > 0 ? Dot(p - a, e) / ee : 0;
  // Keeps the nearest point on the segment: for a = (0,0), b = (4,0) and p = (6,3), t falls from
  // 1.5 to 1, giving (4,0) and a squared distance of 13.
  t = std::clamp(t, 0.0, 1.0);
  nearest = a + e * t;
  return LengthSquared(p - nearest);
}

// True only for a proper crossing, where each segment's ends lie strictly on opposite sides of the
// other. Segments that merely touch or lie on one line give false.
bool SegmentsCross(V2 a, V2 b, V2 c, V2 d) {
  const double d1 = Cross(b - a, c - a);
  const double d2 = Cross(b - a, d - a);
  const double d3 = Cross(d - c, a - c);
  const double d4 = Cross(d - c, b - c);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Segments that do not cross are closest at an end of one of them, so four point-to-segment
// distances are enough. Touching segments come out as 0 here too.
double SegmentSegmentDistanceSquared(V2 a, V2 b, V2 c, V2 d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  V2 nearest;
  return std::min({SegmentDistanceSquared(a, c, d, nearest), SegmentDistanceSquared(b, c, d, nearest),
                   SegmentDistanceSquared(c, a, b, nearest), SegmentDistanceSquared(d, a, b, nearest)});
}

// The largest separation of b's vertices from a's faces; negative when a's faces all overlap b.
double MaxSeparation(const Convex& a, const Convex& b) {
  double best = -kInfinity;
  for (int i = 0; i < a.count; ++i) {
    double smallest = kInfinity;
    const auto face = static_cast<size_t>(i);
    for (int j = 0; j < b.count; ++j) {
      smallest = std::min(smallest, Dot(a.normals[face], b.vertices[static_cast<size_t>(j)] - a.vertices[face]));
    }
    // Each face is judged by the vertex of b deepest behind it, and the face with the most
    // separation wins. For a box over x 0 to 2 and an equally tall one over x 1.5 to 3.5, the
    // right face gives -0.5, the overlap's depth.
    best = std::max(best, smallest);
  }
  return best;
}

// A point exactly on an edge counts as outside.
bool Inside(const Convex& polygon, V2 p) {
  for (int i = 0; i < polygon.count; ++i) {
    if (Dot(polygon.normals[static_cast<size_t>(i)], p - polygon.vertices[static_cast<size_t>(i)]) >= 0) return false;
  }
  return true;
}

}  // namespace

Placement Placement::FromAngle(V2 position, double angle) {
  return {position, std::cos(angle), std::sin(angle)};
}

// Reads at most eight points and leaves out untouched when it returns false. A weld of 0 merges
// only exact duplicates.
bool ConvexHull(const V2* points, int count, double weld, Convex& out) {
  std::array<V2, kMaxPolygonVertices> unique{};
  int n = 0;
  for (int i = 0; i < std::min(count, kMaxPolygonVertices); ++i) {
    const bool welded = std::any_of(unique.begin(), unique.begin() + n,
                                    [&](V2 u) { return LengthSquared(u - points[i]) <= weld * weld; });
    if (!welded && std::isfinite(points[i].x) && std::isfinite(points[i].y))
      unique[static_cast<size_t>(n++)] = points[i];
  }
  if (n < 3) return false;
  // At most eight points: an insertion sort by x, then y.
  const auto before = [](V2 a, V2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
  for (int i = 1; i < n; ++i) {
    for (int j = i; j > 0 && before(unique[static_cast<size_t>(j)], unique[static_cast<size_t>(j - 1)]); --j) {
      std::swap(unique[static_cast<size_t>(j)], unique[static_cast<size_t>(j - 1)]);
    }
  }
  // Andrew's monotone chain; a turn that is not strictly left drops the middle point.
  std::array<V2, std::size_t{2} * kMaxPolygonVertices> hull{};
  int k = 0;
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass may not pop below start, so the finished lower chain stays intact. With
    // corners (0,0), (2,0), (2,2), (0,2) and an extra point (1,0), the extra one turns by zero and
    // is dropped.
    const int start = k;
    for (int step = 0; step < n; ++step) {
      const V2 p = unique[static_cast<size_t>(pass == 0 ? step : n - 1 - step)];
      while (k >= start + 2 && Cross(hull[static_cast<size_t>(k - 1)] - hull[static_cast<size_t>(k - 2)],
                                     p - hull[static_cast<size_t>(k - 1)]) <= 0) {
        --k;
      }
      hull[static_cast<size_t>(k++)] = p;
    }
    --k;  // the last point of each chain starts the other
  }
  // Points on one line leave only their two extremes, so k is 2 here.
  if (k < 3) return false;
  double area = 0;
  for (int i = 0; i < k; ++i)
    area += Cross(hull[static_cast<size_t>(i)], hull[static_cast<size_t>((i + 1) % k)]);
  // Written as a negation so that a NaN area is refused as well.
  if (!(area > 0)) return false;
  out = Convex{};
  out.count = k;
  V2 sum;
  for (int i = 0; i < k; ++i) {
    const V2 a = hull[static_cast<size_t>(i)];
    const V2 b = hull[static_cast<size_t>((i + 1) % k)];
    out.vertices[static_cast<size_t>(i)] = a;
    // The edge turned a quarter clockwise, which is outward on a counter-clockwise outline: (0,0)
    // to (2,0) gives (0,-1).
    out.normals[static_cast<size_t>(i)] = Normalized(V2{b.y - a.y, a.x - b.x});
    sum += a;
  }
  // The mean of the corners, not the centroid of the area.
  out.center = sum * (1.0 / k);
  return true;
}

// Scale is applied in the shape's own frame, before the body angle and offset. Returns false when
// nothing with area is left, such as a box with one axis scaled to 0.
bool ShapeOnBody(const Shape& shape, V2 scale, V2 offset, double angle, Convex& out) {
  const Placement place = Placement::FromAngle(offset, angle);
  const auto onBody = [&](V2 local) { return place.Apply(V2{local.x * scale.x, local.y * scale.y}); };
  const V2 centre{shape.center.x, shape.center.y};
  if (shape.kind == Shape::Kind::Circle) {
    // A circle stays a circle under uneven scale by taking the larger axis: radius 1 at scale
    // (2,-3) becomes 3.
    const double radius = static_cast<double>(shape.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!(radius > 0) || !std::isfinite(radius)) return false;
    out = Convex{};
    out.center = onBody(centre);
    out.radius = radius;
    return true;
  }
  std::array<V2, kMaxPolygonVertices> points{};
  int count = 0;
  if (shape.kind == Shape::Kind::Box) {
    const Placement box = Placement::FromAngle(centre, shape.angle);
    const double hx = shape.halfSize.x;
    const double hy = shape.halfSize.y;
    for (V2 corner : {V2{-hx, -hy}, V2{hx, -hy}, V2{hx, hy}, V2{-hx, hy}})
      points[static_cast<size_t>(count++)] = onBody(box.Apply(corner));
  } else {
    count = std::clamp(shape.count, 0, kMaxPolygonVertices);
    for (int i = 0; i < count; ++i) {
      const Vec2 p = shape.points[static_cast<size_t>(i)];
      points[static_cast<size_t>(i)] = onBody(V2{p.x, p.y});
    }
  }
  // Rebuilding the hull restores the winding that a mirroring scale reverses, and gives correct
  // normals to a turned box that uneven scale has skewed.
  return ConvexHull(points.data(), count, 0, out);
}

Convex Transformed(const Convex& local, const Placement& placement) {
  Convex out = local;
  out.center = placement.Apply(local.center);
  for (int i = 0; i < local.count; ++i) {
    const auto at = static_cast<size_t>(i);
    out.vertices[at] = placement.Apply(local.vertices[at]);
    // Normals are directions, so they turn but do not shift. Nothing is scaled here, so they stay
    // unit length and the copied radius still holds.
    out.normals[at] = Rotate(local.normals[at], placement.c, placement.s);
  }
  return out;
}

Box2 BoundsOf(const Convex& shape, double margin) {
  if (shape.IsCircle()) {
    const double grow = shape.radius + margin;
    return {shape.center - V2{grow, grow}, shape.center + V2{grow, grow}};
  }
  Box2 box{shape.vertices[0], shape.vertices[0]};
  for (int i = 1; i < shape.count; ++i) {
    const V2 v = shape.vertices[static_cast<size_t>(i)];
    box.lower = {std::min(box.lower.x, v.x), std::min(box.lower.y, v.y)};
    box.upper = {std::max(box.upper.x, v.x), std::max(box.upper.y, v.y)};
  }
  box.lower -= V2{margin, margin};
  box.upper += V2{margin, margin};
  return box;
}

Gap CircleGap(const Convex& shape, V2 p, double r) {
  if (shape.IsCircle()) {
    const V2 apart = p - shape.center;
    const double distance = Length(apart);
    // Concentric circles have no direction apart, so up is chosen to keep the normal unit length.
    const V2 normal = distance > 0 ? apart * (1.0 / distance) : V2{0, 1};
    return {distance - shape.radius - r, normal, shape.center + normal * shape.radius};
  }
  // Inside, the face nearest the centre is the way out; outside, the nearest boundary point.
  int face = 0;
  double separation = -kInfinity;
  for (int i = 0; i < shape.count; ++i) {
    const double s = Dot(shape.normals[static_cast<size_t>(i)], p - shape.vertices[static_cast<size_t>(i)]);
    if (s > separation) {
      separation = s;
      face = i;
    }
  }
  // With a box from (0,0) to (2,2), centre (1.8,1) and r = 0.5, the right face gives separation
  // -0.2 and gap -0.7; moving 0.7 along (1,0) leaves the circle just touching.
  if (separation <= 0) {
    const V2 n = shape.normals[static_cast<size_t>(face)];
    return {separation - r, n, p - n * separation};
  }
  // Past a corner the face lines understate the distance, so the edges are measured: from (5,6) to
  // that same box the best face says 4, but the corner (2,2) is 5 away.
  double best = kInfinity;
  V2 point;
  for (int i = 0; i < shape.count; ++i) {
    V2 nearest;
    const double d2 = SegmentDistanceSquared(p, shape.vertices[static_cast<size_t>(i)],
                                             shape.vertices[static_cast<size_t>((i + 1) % shape.count)], nearest);
    if (d2 < best) {
      best = d2;
      point = nearest;
    }
  }
  const double distance = std::sqrt(best);
  return {distance - r, Normalized(p - point), point};
}

bool CapsuleOverlaps(const Convex& shape, V2 a, V2 b, double r, double slack) {
  if (shape.IsCircle()) {
    V2 nearest;
    const double reach = shape.radius + r - slack;
    return reach > 0 && SegmentDistanceSquared(shape.center, a, b, nearest) < reach * reach;
  }
  // Slack shrinks the capsule, so an overlap no deeper than slack is not reported.
  const double reach = r - slack;
  // A path wholly inside the polygon crosses no edge, so its ends are tested first.
  if (Inside(shape, a) || Inside(shape, b)) return true;
  for (int i = 0; i < shape.count; ++i) {
    const V2 c = shape.vertices[static_cast<size_t>(i)];
    const V2 d = shape.vertices[static_cast<size_t>((i + 1) % shape.count)];
    if (SegmentsCross(a, b, c, d)) return true;
    // Without the sign check, squaring a negative reach would turn it into a positive one and
    // report false overlaps.
    if (reach > 0 && SegmentSegmentDistanceSquared(a, b, c, d) < reach * reach) return true;
  }
  return false;
}

bool ShapesOverlap(const Convex& a, const Convex& b, double slack) {
  if (a.IsCircle()) return CircleGap(b, a.center, a.radius).gap < -slack;
  if (b.IsCircle()) return CircleGap(a, b.center, b.radius).gap < -slack;
  // Both directions are needed, because the face that separates two polygons may belong to either
  // one.
  return std::max(MaxSeparation(a, b), MaxSeparation(b, a)) < -slack;
}

}  // namespace engine::physics
