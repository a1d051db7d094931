/*
 * Checks the geometry beneath the physics world with numbers worked out by hand and no world to
 * step: hulls built from points, shapes placed on a body, circles swept along a path, and overlap
 * tests. The Box helper builds the hulls that the sweep and overlap tests use as targets. A sweep
 * takes a start, a radius and a displacement, and returns an optional hit whose time is a fraction
 * of that displacement, not a distance.
 */
#include "engine/physics/circle_sweep.h"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

Convex Box(double x0, double y0, double x1, double y1) {
  const V2 points[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  Convex box;
  EXPECT_TRUE(ConvexHull(points, 4, 0, box));
  return box;
}

TEST(ConvexHull, DropsInnerAndRepeatedPointsAndRefusesFlatOnes) {
  // (1, 0.5) lies inside, (2, 2) comes twice and (1, 0) lies on the edge between two corners, so
  // four of the seven points remain.
  const V2 points[] = {{0, 0}, {2, 0}, {1, 0.5}, {2, 2}, {0, 2}, {2, 2}, {1, 0}};
  Convex hull;
  ASSERT_TRUE(ConvexHull(points, 7, 0, hull));
  EXPECT_EQ(hull.count, 4);
  const V2 flat[] = {{0, 0}, {1, 1}, {2, 2}};
  EXPECT_FALSE(ConvexHull(flat, 3, 0, hull));
}

TEST(ShapeOnBody, ScaleMirrorAndZeroScale) {
  Convex out;
  // A mirrored box keeps its outward normals; a circle takes the larger scale.
  ASSERT_TRUE(ShapeOnBody(Shape::Box({1, 0.5f}), {-2, 1}, {3, 0}, 0, out));
  const Box2 box = BoundsOf(out);
  EXPECT_DOUBLE_EQ(box.lower.x, 1);
  EXPECT_DOUBLE_EQ(box.upper.x, 5);
  EXPECT_LT(CircleGap(out, {3, 0}, 0).gap, 0);
  // The radius becomes 0.5 * 3 = 1.5, while the offset scales per axis, so the centre lands at 1 *
  // 2 = 2.
  ASSERT_TRUE(ShapeOnBody(Shape::Circle(0.5f, {1, 0}), {2, 3}, {}, 0, out));
  EXPECT_DOUBLE_EQ(out.radius, 1.5);
  EXPECT_DOUBLE_EQ(out.center.x, 2);
  EXPECT_FALSE(ShapeOnBody(Shape::Box({1, 1}), {0, 1}, {}, 0, out));
  EXPECT_FALSE(ShapeOnBody(Shape::Circle(1), {0, 0}, {}, 0, out));
}

struct SweepCase {
  const char* name = nullptr;
  V2 p;
  V2 d;
  bool hits = false;
  double t = 0;
  V2 normal;
  bool face = false;
};

TEST(SweepCircle, SolvesFacesAndCornersExactly) {
  const Convex box = Box(0, 0, 2, 1);
  const double r = 0.25;
  // Straight down, the centre sinks from 2 to 1.25, which is 0.75 of a path of 2, so t = 0.375.
  // The diagonal would reach the corner (0, 1) at t = 1 on a path sqrt(2) long, so contact comes
  // 0.25 / sqrt(2) earlier.
  const SweepCase cases[] = {
      {"straight down onto the top", {1, 2}, {0, -2}, true, 0.375, {0, 1}, true},
      {"sideways into the left face", {-1, 0.5}, {2, 0}, true, 0.375, {-1, 0}, true},
      {"diagonal onto the corner",
       {-1, 2},
       {1, -1},
       true,
       (1 - 0.25 / std::sqrt(2.0)),
       {-std::sqrt(0.5), std::sqrt(0.5)},
       false},
      {"passing just clear of the corner", {-1, 1.26}, {4, 0}, false, 0, {}, false},
      {"moving away from a touched face", {1, 1.25}, {0, 1}, false, 0, {}, false},
      {"touching and approaching hits at once", {1, 1.25}, {0, -1}, true, 0, {0, 1}, true},
      {"stopping short", {1, 3}, {0, -1}, false, 0, {}, false},
  };
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto hit = SweepCircle(box, c.p, r, c.d, 1e-9);
    ASSERT_EQ(hit.has_value(), c.hits);
    if (!hit) continue;
    EXPECT_NEAR(hit->t, c.t, 1e-12);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 1e-12);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 1e-12);
    EXPECT_EQ(hit->face, c.face);
  }
}

TEST(SweepCircle, SeamOfFlushBoxesGivesTheFaceNotTheCorner) {
  // Falling exactly onto the shared corner of two flush boxes: the corner's circle and the face
  // line are met at the same time, and the face must win in both boxes.
  const Convex left = Box(0, 0, 1, 1);
  const Convex right = Box(1, 0, 2, 1);
  for (const Convex* box : {&left, &right}) {
    // The centre reaches the contact height 1.2 at t = 0.4, where x = 0.88 + 0.12 = 1, right above
    // the seam.
    const auto hit = SweepCircle(*box, {0.88, 2}, 0.2, {0.3, -2}, 1e-9);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->face);
    EXPECT_DOUBLE_EQ(hit->normal.y, 1);
  }
  // The face is met 1e-12 later, but within the tolerance of 1e-9 the times count as equal and the
  // face is preferred.
  const SweepHit corner{0.5, {0.6, 0.8}, {}, false};
  const SweepHit face{0.5 + 1e-12, {0, 1}, {}, true};
  EXPECT_TRUE(Earlier(face, corner, 1e-9));
  EXPECT_FALSE(Earlier(corner, face, 1e-9));
}

TEST(SweepCircle, CircleAgainstCircle) {
  Convex disc;
  disc.center = {0, 0};
  disc.radius = 1;
  // Contact comes when the centres are 1 + 0.5 apart, at x = -1.5, halfway along the path of 3.
  const auto hit = SweepCircle(disc, {-3, 0}, 0.5, {3, 0}, 1e-9);
  if (!hit) FAIL() << "the moving circle should hit the disc";
  EXPECT_NEAR(hit->t, 0.5, 1e-12);
  EXPECT_NEAR(hit->point.x, -1, 1e-12);
  EXPECT_NEAR(hit->normal.x, -1, 1e-12);
}

TEST(Overlaps, CapsuleSeesWhatItPassedThrough) {
  const Convex pickup = Box(0, 0, 0.1, 0.1);
  EXPECT_TRUE(CapsuleOverlaps(pickup, {-5, 0.05}, {5, 0.05}, 0.01));
  // The path runs 0.05 above the box's top, less than the radius of 0.06.
  EXPECT_TRUE(CapsuleOverlaps(pickup, {-5, 0.15}, {5, 0.15}, 0.06));
  EXPECT_FALSE(CapsuleOverlaps(pickup, {-5, 0.2}, {5, 0.2}, 0.05));  // touching only
  EXPECT_TRUE(ShapesOverlap(Box(0, 0, 1, 1), Box(0.5, 0.5, 2, 2)));
  EXPECT_FALSE(ShapesOverlap(Box(0, 0, 1, 1), Box(1, 0, 2, 1)));  // flush neighbours do not overlap
}

}  // namespace
}  // namespace engine::physics
