#include <gtest/gtest.h>

#include "engine/support/math.h"

namespace engine {
namespace {

// The spherical blend turns the direction by a share of the angle and moves the length linearly; along one
// direction it is the straight blend.
TEST(Slerp, TurnsByAShareOfTheAngleAndBlendsTheLength) {
  struct Case {
    Vec2 a, b;
    float t;
    Vec2 expected;
  } const cases[] = {
      {{0, 5}, {0, 7}, 0.1f, {0, 5.2f}},               // one direction: as the straight blend
      {{2, 0}, {0, 4}, 0.5f, {2.12132f, 2.12132f}},    // 45 degrees, length 3
      {{1, 0}, {0, -1}, 0.5f, {0.70711f, -0.70711f}},  // the shorter way: clockwise
      {{1, 0}, {-1, 0}, 0.5f, {0, 1}},                 // opposite: counter-clockwise
      {{0, 0}, {0, 4}, 0.25f, {0, 1}},                 // from zero: straight
      {{1, 0}, {0, 1}, 2.0f, {0, 1}},                  // t clamped
  };
  for (const Case& c : cases) {
    Vec2 got = Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
    EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.a.x << "," << c.a.y << " to " << c.b.x << "," << c.b.y;
  }
}

}  // namespace
}  // namespace engine
