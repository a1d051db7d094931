// The block-break field's numbers: block values, colours, shrinking and what a hit costs.
#include "snake_blocks/block_break/block_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/support/random.h"

namespace snake_blocks {
namespace {

struct ValueCase {
  std::int64_t score;
  int parts;
  int lo, hi;
};

TEST(BlockValue, StaysInsideTheBoundsOfScoreAndLength) {
  const ValueCase cases[] = {
      {40, 3, 1, 25},  {300, 8, 1, 35}, {300, 25, 15, 35}, {900, 30, 20, 65},
      {900, 5, 1, 95}, {0, 1, 1, 5},    {300, 60, 35, 50},  // a long snake: the bounds come reversed
  };
  engine::Random random(7);
  for (const ValueCase& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i)
      seen.insert(DrawBlockValue(random, c.score, c.parts, false));
    EXPECT_EQ(*seen.begin(), c.lo) << "score " << c.score << " parts " << c.parts;
    EXPECT_EQ(*seen.rbegin(), c.hi) << "score " << c.score << " parts " << c.parts;
  }
}

TEST(BlockValue, EasyWindowGivesOneToFourteen) {
  engine::Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i)
    seen.insert(DrawBlockValue(random, 5000, 80, true));
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 14);
}

TEST(BlockColour, RunsFromRedThroughYellowToGreen) {
  struct Case {
    float value;
    int r, g, b;
  } const cases[] = {{40, 255, 0, 0},   {31, 255, 0, 0},   {30, 255, 0, 0}, {20, 255, 169, 0},
                     {15, 255, 255, 0}, {10, 170, 255, 0}, {1, 17, 255, 0}};
  for (const Case& c : cases) {
    int rgb[3] = {-1, -1, -1};
    ASSERT_TRUE(BlockColour(c.value, 30, rgb));
    EXPECT_EQ(rgb[0], c.r) << c.value;
    EXPECT_EQ(rgb[1], c.g) << c.value;
    EXPECT_EQ(rgb[2], c.b) << c.value;
  }
  int rgb[3] = {1, 2, 3};
  EXPECT_FALSE(BlockColour(0, 30, rgb));
  EXPECT_EQ(rgb[1], 2);  // a broken block keeps its colour
}

TEST(BlockScale, ShrinksWithTheShareLeftUntilHalf) {
  float scale = 1;
  EXPECT_FALSE(BlockScale(30, 30, scale));
  ASSERT_TRUE(BlockScale(20, 30, scale));
  EXPECT_NEAR(scale, 0.667f, 0.001f);
  float kept = scale;
  EXPECT_FALSE(BlockScale(15, 30, kept));
  EXPECT_EQ(kept, scale);
}

TEST(ChunkHit, AFreshBlockTakesOneAHitForItsFirstTen) {
  // A 30 block and a 20-part snake: ten hits of one, then the chunk is five.
  std::int64_t life = 30, last = 30;
  int parts = 20;
  for (int hit = 0; hit < 10; ++hit) {
    ChunkHit taken = ResolveChunkHit(life, last, 30, parts, 1);
    ASSERT_EQ(taken.amount, 1) << "hit " << hit;
    life -= taken.amount, last = life, parts -= 1;
  }
  EXPECT_EQ(ChunkOf(life, last, 30), 5);
  EXPECT_EQ(ResolveChunkHit(life, last, 30, parts, 1).amount, 5);
}

TEST(ChunkHit, CapsBySnakeAndByWhatTheBlockHolds) {
  // A 3-part snake and a chunk of 10 keeps one part.
  EXPECT_EQ(ResolveChunkHit(80, 80, 120, 3, 1).amount, 2);
  // Only the head: it is lost, and the block loses nothing.
  EXPECT_EQ(ResolveChunkHit(12, 12, 12, 1, 1).amount, 0);
  // An overshoot uses the stored value, never more than the block's 3.
  EXPECT_EQ(ResolveChunkHit(3, 30, 30, 20, 7).amount, 3);
  EXPECT_EQ(ResolveChunkHit(3, 30, 30, 20, 2).amount, 2);
  EXPECT_EQ(ResolveChunkHit(3, 30, 30, 2, 7).amount, 1);
  // A block at 0 is already bursting.
  EXPECT_EQ(ResolveChunkHit(0, 30, 30, 10, 7).amount, 0);
  EXPECT_TRUE(ResolveChunkHit(30, 30, 30, 10, 1).storeLeft);
  EXPECT_FALSE(ResolveChunkHit(1, 30, 30, 10, 1).storeLeft);
}

}  // namespace
}  // namespace snake_blocks
