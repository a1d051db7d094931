// The row-climb course's counters and block colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/support/random.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/row_climb/life.h"
#include "snake_blocks/row_climb/random_manager.h"

namespace snake_blocks {
namespace {

TEST(RowCounts, EveryFourthOrFifthBlockRowIsFull) {
  engine::Random random(11);
  // The countdown is static and carries over between calls, so it is reset to keep this test
  // independent of those run before it.
  RandomManager::next_arrival = 0;
  int sinceFull = 0, rows = 0, ones = 0;
  for (int i = 0; i < 2000; ++i) {
    int shown = RandomManager::get_next_amount(random);
    // The full row itself is counted, so 4 or 5 here means three or four lesser rows in between.
    ++sinceFull;
    if (shown == 5) {
      EXPECT_TRUE(sinceFull == 4 || sinceFull == 5) << sinceFull;
      sinceFull = 0;
    } else {
      // Full rows stay out of the share. About 1,500 to 1,600 rows remain, which puts the usual
      // spread near 0.011, well inside the 0.05 allowed.
      ++rows;
      ones += shown == 1;
      EXPECT_LE(shown, 2);
    }
  }
  // 5/6 x 7/8 of the others show one block.
  EXPECT_NEAR(static_cast<double>(ones) / rows, 35.0 / 48, 0.05);
}

TEST(RowCounts, EverySixthToEighthBarrierRowHasThreeWalls) {
  engine::Random random(5);
  RandomManager::next_arrival_barrier = 0;
  int since = 0;
  for (int i = 0; i < 2000; ++i) {
    int shown = RandomManager::get_next_amount_barrier(random);
    // Counted as for the blocks: 6 to 8 means five to seven rows with fewer walls in between.
    ++since;
    if (shown == 3) {
      EXPECT_TRUE(since >= 6 && since <= 8) << since;
      since = 0;
    } else {
      EXPECT_LE(shown, 2);
    }
  }
}

TEST(RowCounts, SlotOrderIsAShuffleOfOneToFive) {
  engine::Random random(2);
  for (int i = 0; i < 50; ++i) {
    auto order = RandomManager::random_indices(random);
    // Sorting removes the order, so the comparison fails on a repeated or missing slot whatever
    // the shuffle gave.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::array<int, 5>{1, 2, 3, 4, 5}));
  }
}

// Red is the count over 12, held at 1, and green is the rest, with blue full. A count of 6 gives
// 0.5 and 0.5; 1 gives 0.083 and 0.917; 30 looks like 12.
TEST(LifeColour, MagentaAtTwelveTurningCyan) {
  engine::Color c12 = Life::ColourOf(12), c6 = Life::ColourOf(6), c1 = Life::ColourOf(1), c30 = Life::ColourOf(30);
  EXPECT_EQ(c12, (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(c30, (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(c6, (engine::Color{0.5f, 0.5f, 1, 1}));
  EXPECT_NEAR(c1.r, 0.083f, 0.001f);
  EXPECT_NEAR(c1.g, 0.917f, 0.001f);
}

TEST(Draws, BoundsComeInEitherOrderAndHalvesRoundToEven) {
  engine::Random random(3);
  for (int i = 0; i < 200; ++i) {
    int whole = DrawInt(random, 5, 1);
    EXPECT_TRUE(whole >= 1 && whole <= 5) << whole;
    float decimal = DrawFloat(random, 3, -1);
    EXPECT_TRUE(decimal >= -1 && decimal <= 3) << decimal;
  }
  // Ties go to the even neighbour, 2.5 to 2 but 3.5 to 4, below zero too; 1.4 and -2.6 simply go
  // to the nearest.
  const std::pair<float, int> halves[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {1.4f, 1}, {-2.6f, -3}};
  for (auto [value, rounded] : halves)
    EXPECT_EQ(RoundHalfEven(value), rounded) << value;
}

}  // namespace
}  // namespace snake_blocks
