#pragma once
#include <cstdint>

#include "engine/support/math.h"

namespace engine {
class Random;
}

namespace snake_blocks {

// The value a new block appears with, from the score, the snake's part count and the easy-block window.
int DrawBlockValue(engine::Random& random, std::int64_t score, int parts, bool easyWindow);
// A block's colour from its value: red above maxForRed, through orange and yellow to green near 0.
// Channels are bytes 0 to 255 computed in 32-bit floats and truncated; false for a value of 0 or less.
bool BlockColour(float value, int maxForRed, int rgb[3]);
// The block's scale once it has lost value: the remaining share while above a half, else unchanged.
bool BlockScale(std::int64_t life, std::int64_t appearedWith, float& scale);
// The chunk a hit takes from a block: 1 while fresh or small, then 5, 10, 15 or 25 by its last value.
std::int64_t ChunkOf(std::int64_t life, std::int64_t lastValue, std::int64_t appearedWith);

// What one hit without speed or score power takes: the parts the snake loses (the head among them) and
// what the block loses and scores.
struct ChunkHit {
  std::int64_t amount = 0;  // parts lost in all, and the block's loss and the score's gain
  bool storeLeft = false;   // the block's new value goes to the stored "currentValue"
};
// parts counts the head; storedValue is the stored "currentValue". An overshooting chunk never takes
// more than the block still holds.
ChunkHit ResolveChunkHit(std::int64_t life, std::int64_t lastValue, std::int64_t appearedWith, int parts,
                         double storedValue);

}  // namespace snake_blocks
