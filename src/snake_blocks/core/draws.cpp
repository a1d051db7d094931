#include "snake_blocks/core/draws.h"

#include <cmath>
#include <utility>

#include "engine/support/random.h"

namespace snake_blocks {

int DrawInt(engine::Random& random, int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return random.Range(lo, hi + 1);
}

float DrawFloat(engine::Random& random, float lo, float hi) {
  return random.Range(lo, hi);
}

int RoundHalfEven(float value) {
  return static_cast<int>(std::nearbyint(value));  // the default rounding mode is to nearest, ties to even
}

}  // namespace snake_blocks
