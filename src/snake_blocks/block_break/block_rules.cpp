/*
 * Holds the number rules of the blocks as functions that keep no state: the value drawn for a new
 * block, its colour and scale as it shrinks, and the cost of a hit. ResolveChunkHit builds on
 * ChunkOf; the others stand alone.
 */
#include "snake_blocks/block_break/block_rules.h"

#include <algorithm>
#include <cmath>

#include "snake_blocks/core/draws.h"

namespace snake_blocks {

int DrawBlockValue(engine::Random& random, std::int64_t score, int parts, bool easyWindow) {
  if (easyWindow) return DrawInt(random, 1, 14);
  std::int64_t lo = 1;
  std::int64_t hi = 0;
  if (score < 100) {
    hi = score / 2 + 5;
  } else if (score < 700) {
    // At score 300 with 25 parts the bounds are 15 and 35.
    lo = parts <= 10 ? 1 : parts - 10;
    hi = score / 10 + 5;
  } else if (parts <= 10) {
    hi = score / 10 + 5;
  } else {
    lo = parts - 10;
    hi = score / 15 + 5;
  }
  return RoundHalfEven(DrawFloat(random, static_cast<float>(lo), static_cast<float>(hi)));
}

bool BlockColour(float value, int maxForRed, int rgb[3]) {
  if (value <= 0) return false;
  float max = static_cast<float>(maxForRed);
  if (value > max) {
    rgb[0] = 255, rgb[1] = 0, rgb[2] = 0;
  } else if (value >= static_cast<float>(maxForRed / 2)) {
    // Both formulas meet at yellow: with a maximum of 30, 15 gives green 255 and 30 gives green 0,
    // while 5 gives red 85.
    float green = (1.0f - value / max) * 510.0f;
    rgb[0] = 255, rgb[1] = static_cast<int>(green), rgb[2] = 0;
  } else {
    float red = value * 510.0f / max;
    rgb[0] = static_cast<int>(red), rgb[1] = 255, rgb[2] = 0;
  }
  return true;
}

bool BlockScale(std::int64_t life, std::int64_t appearedWith, float& scale) {
  if (appearedWith - life < 1 || appearedWith <= 0) return false;
  float ratio = static_cast<float>(life) / static_cast<float>(appearedWith);
  // 12 left of 20 gives 0.6, but 10 of 20 leaves the caller's scale untouched.
  if (ratio <= 0.5f) return false;
  scale = ratio;
  return true;
}

std::int64_t ChunkOf(std::int64_t life, std::int64_t lastValue, std::int64_t appearedWith) {
  // A block that appeared with 40 and holds 28 has lost 12, so a last value of 40 gives 5.
  if (appearedWith - life < 10 || lastValue <= 10) return 1;
  if (lastValue < 50) return 5;
  if (lastValue < 100) return 10;
  if (lastValue < 150) return 15;
  return 25;
}

ChunkHit ResolveChunkHit(std::int64_t life, std::int64_t lastValue, std::int64_t appearedWith, int parts,
                         double storedValue) {
  ChunkHit hit;
  if (life <= 0) return hit;
  std::int64_t chunk = ChunkOf(life, lastValue, appearedWith);
  std::int64_t left = life - chunk;
  std::int64_t n = parts;
  if (left >= 0) {
    // The head is kept out of the loss: a chunk of 5 against 4 parts takes 3.
    hit.amount = std::min(chunk, n - 1);
  } else {
    auto stored = static_cast<std::int64_t>(std::trunc(storedValue));
    // With life 3, chunk 5 and 3 stored, 8 parts lose 3 but 2 parts lose 1.
    hit.amount = std::min(stored < n ? stored : n - 1, life);
  }
  // No parts or a negative stored value would otherwise give a negative loss.
  hit.amount = std::max<std::int64_t>(hit.amount, 0);
  hit.storeLeft = left >= 1;
  return hit;
}

}  // namespace snake_blocks
