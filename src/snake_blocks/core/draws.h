#pragma once

namespace engine {
class Random;
}

namespace snake_blocks {

// A whole number from lo to hi, both included; the bounds may come in either order.
int DrawInt(engine::Random& random, int lo, int hi);
// A decimal from lo to hi, both included; the bounds may come in either order.
float DrawFloat(engine::Random& random, float lo, float hi);
// The nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(float value);

}  // namespace snake_blocks
