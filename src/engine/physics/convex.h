#pragma once
#include <array>

#include "engine/physics/types.h"
#include "engine/physics/vec2d.h"

namespace engine::physics {

// A circle (count 0) or a convex polygon of 3 to 8 counter-clockwise vertices with outward unit
// normals; normal i belongs to the edge from vertex i to vertex i + 1.
struct Convex {
  std::array<V2, kMaxPolygonVertices> vertices{};
  std::array<V2, kMaxPolygonVertices> normals{};
  int count = 0;
  V2 center;  // circle centre; for a polygon the mean of its vertices
  double radius = 0;
  bool IsCircle() const { return count == 0; }
};

// An axis-aligned box in world units.
struct Box2 {
  V2 lower;
  V2 upper;
};

// A rigid placement: turn by the angle (cosine c, sine s), then move by p.
struct Placement {
  V2 p;
  double c = 1;
  double s = 0;
  static Placement FromAngle(V2 position, double angle);
  V2 Apply(V2 v) const { return V2{p.x + c * v.x - s * v.y, p.y + s * v.x + c * v.y}; }
};

// The convex hull of points, counter-clockwise with collinear and welded points removed; false when
// fewer than three points or no area remain.
bool ConvexHull(const V2* points, int count, double weld, Convex& out);

// The collider's outline on its body: shape scaled, turned and moved by its placement; false when
// nothing of it is left (a zero scale or radius, a flat polygon). A circle takes the larger scale.
bool ShapeOnBody(const Shape& shape, V2 scale, V2 offset, double angle, Convex& out);

// The outline moved by a placement.
Convex Transformed(const Convex& local, const Placement& placement);

// The outline's bounds, grown by margin on every side.
Box2 BoundsOf(const Convex& shape, double margin = 0);

// How far a circle at p of radius r is from the shape: negative when they overlap. normal points
// from the shape towards p (the way out), and point is the nearest point of the shape's surface.
struct Gap {
  double gap = 0;
  V2 normal;
  V2 point;
};
Gap CircleGap(const Convex& shape, V2 p, double r);

// Whether a circle swept along the segment from a to b with radius r overlaps the shape by more
// than slack (slack 0: any overlap, touching excluded).
bool CapsuleOverlaps(const Convex& shape, V2 a, V2 b, double r, double slack = 0);

// Whether two shapes overlap by more than slack.
bool ShapesOverlap(const Convex& a, const Convex& b, double slack = 0);

}  // namespace engine::physics
