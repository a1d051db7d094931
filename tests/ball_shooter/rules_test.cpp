// The rules that stand alone: the cell draw, a brick's size and colour, the pointer's limit, the bouncer.
#include <gtest/gtest.h>

#include <cmath>

#include "ball_shooter/field/brick_rules.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/shooting/pointer.h"

namespace ball_shooter {
namespace {

using Kind = RowsGenerator::RowObjectType;

// The draw is a plain function of a number from 0 to 99, so a generator without a scene is enough.
// The cases pin both ends of each kind's range, where a threshold off by one would show.
TEST(CellDraw, EachThresholdDecidesFromTheRarestDown) {
  RowsGenerator generator;
  const std::pair<int, Kind> cases[] = {{0, Kind::empty},
                                        {35, Kind::empty},
                                        {36, Kind::brick},
                                        {65, Kind::brick},
                                        {66, Kind::halfBrick},
                                        {79, Kind::halfBrick},
                                        {80, Kind::plusBonus},
                                        {87, Kind::plusBonus},
                                        {88, Kind::horizontalBouns},
                                        {92, Kind::horizontalBouns},
                                        {93, Kind::verticalBonus},
                                        {94, Kind::verticalBonus},
                                        {95, Kind::bounceBonus},
                                        {97, Kind::bounceBonus},
                                        {98, Kind::coinBonus},
                                        {99, Kind::coinBonus}};
  for (auto [r, kind] : cases)
    EXPECT_EQ(generator.GetObjectTypeToSpawn(r), kind) << "draw " << r;
  // Counting all 100 draws also covers the numbers between the range ends. Kinds index the array
  // by their enum value: 0 is empty (0 to 35, 36 draws), 1 is brick (36 to 65, 30 draws) and 7 is
  // the coin (98 and 99).
  int shares[8] = {};
  for (int r = 0; r < 100; ++r)
    ++shares[static_cast<int>(generator.GetObjectTypeToSpawn(r))];
  EXPECT_EQ(shares[0], 36);
  EXPECT_EQ(shares[1], 30);
  EXPECT_EQ(shares[7], 2);
}

TEST(BrickSize, ShrinksWithItsNumberOnlyWhileAboveAThirdOfAUnit) {
  const float full = 0.742857f;
  EXPECT_FLOAT_EQ(BrickScaleAfterHit(9, 10, full, full), 0.9f * full);
  // The new size is taken from the full size, not from the current 0.6 of it: 5 / 10 x 0.742857 =
  // 0.371, still above a third.
  EXPECT_FLOAT_EQ(BrickScaleAfterHit(5, 10, full, 0.6f * full), 0.5f * full);
  // 4 / 10 of the full size is 0.297: too small, so the brick keeps the size it had.
  EXPECT_FLOAT_EQ(BrickScaleAfterHit(4, 10, full, 0.5f * full), 0.5f * full);
  EXPECT_FLOAT_EQ(BrickScaleAfterHit(1, 10, full, 0.5f * full), 0.5f * full);
}

TEST(BrickColour, NewBricksAreFullAndOldOnesFadeWithTheTurns) {
  EXPECT_FLOAT_EQ(BrickColourFraction(1, 1), 0);  // the first row: 1/1 - 1/1
  // 10/10 - 1/10 = 0.9.
  EXPECT_FLOAT_EQ(BrickColourFraction(10, 10), 0.9f);
  EXPECT_LT(BrickColourFraction(3, 10), BrickColourFraction(3, 4));
  // Zero turns must not lead to a division by zero; the fraction is then full.
  EXPECT_FLOAT_EQ(BrickColourFraction(0, 0), 1);
  // 500 / 10 is far above 1, so the result is capped.
  EXPECT_FLOAT_EQ(BrickColourFraction(500, 10), 1);
}

TEST(PointerTurn, StopsShortOfTheLimitAndNoFlickJumpsAcrossIt) {
  Pointer pointer;
  float angle = 0;
  // A move of -10 turns the pointer by 3 degrees, in line with 700 giving 210. A hundred of them
  // would add up to 300 degrees, but the angle stays near 81.
  for (int frame = 0; frame < 100; ++frame)
    angle = pointer.NextRotation(angle, -10);  // finger to the right: counter-clockwise
  EXPECT_GT(angle, 78);
  EXPECT_LT(angle, 81.1f);
  EXPECT_LT(pointer.NextRotation(angle, 30), angle) << "moving back turns it again";
  // A move past the limit is dropped whole, not cut down to the limit: 80 + 210 = 290 is refused
  // and exactly 80 comes back.
  EXPECT_EQ(pointer.NextRotation(80, -700), 80) << "one flick of 210 degrees would point down";
  EXPECT_EQ(pointer.NextRotation(10, 650), 10) << "nor the other way round";
  EXPECT_NEAR(pointer.NextRotation(350, 0), -10, 1e-4) << "a stored turn reads either side of upright";
  // Angles count counter-clockwise from straight up, so 90 points left.
  const engine::Vec2 left = Pointer::DirectionOf(90);
  EXPECT_NEAR(left.x, -1, 1e-6);
  EXPECT_NEAR(left.y, 0, 1e-6);
}

TEST(Bouncer, SendsTheBallOffInFiveDirections) {
  const float f = 400;
  // For a force of 400 the diagonals have 266.67 on each axis, and the two sideways pushes dip
  // slightly, with -40 upward.
  const engine::Vec2 expected[] = {
      {0, f}, {f / 1.5f, f / 1.5f}, {-f / 1.5f, f / 1.5f}, {-f, -0.1f * f}, {f, -0.1f * f}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(BouncerForce(k, f).x, expected[k].x, 1e-3) << k;
    EXPECT_NEAR(BouncerForce(k, f).y, expected[k].y, 1e-3) << k;
  }
}

}  // namespace
}  // namespace ball_shooter
