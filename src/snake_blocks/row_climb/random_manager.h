#pragma once
#include <array>

namespace engine {
class Random;
}

namespace snake_blocks {

// How many of a row's five slots are filled: every 4th or 5th block row is full, every 6th to 8th
// barrier row has three walls, and the rest mostly one.
class RandomManager {
 public:
  static int next_arrival;          // block rows left until the next full one
  static int next_arrival_barrier;  // barrier rows left until the next three-wall one
  static int get_next_amount(engine::Random& random);
  static int get_next_amount_barrier(engine::Random& random);
  // The slot numbers 1 to 5 in a random order.
  static std::array<int, 5> random_indices(engine::Random& random);
};

}  // namespace snake_blocks
