/*
 * Checks the ball's angle rules through static functions, so no engine or board is needed.
 */
#include <gtest/gtest.h>

#include "ricochet/round/ball.h"

namespace Ricochet {
namespace {

TEST(BallDirection, AnglesNearAnAxisMoveFiveDegreesFurtherAway) {
  struct Case {
    float in, out;
  };
  // The limit is exclusive: 4.9 moves to 9.9 but 5 stays. Exactly on an axis the angle grows, 180
  // to 185.
  for (Case c : {Case{3, 8}, Case{-3, -8}, Case{178, 173}, Case{88, 83}, Case{-92, -97}, Case{0, 5}, Case{180, 185},
                 Case{4.9f, 9.9f}, Case{5, 5}, Case{45, 45}})
    EXPECT_NEAR(Ball::AdjustAngle(c.in), c.out, 1e-4f) << c.in;
}

TEST(BallDirection, FacingOfAnAngleIsUpTurnedCounterClockwise) {
  EXPECT_NEAR(Ball::Facing(0).y, 1, 1e-6f);
  EXPECT_NEAR(Ball::Facing(90).x, -1, 1e-6f);
  EXPECT_NEAR(Ball::Facing(-90).x, 1, 1e-6f);
}

}  // namespace
}  // namespace Ricochet
