/*
 * Draws how many slots a row fills and in what order. Two static countdowns, one for each kind of
 * row, carry over from call to call and are drawn anew at 0, so each call uses up one row.
 */
#include "snake_blocks/row_climb/random_manager.h"

#include <cstddef>
#include <vector>

#include "snake_blocks/core/draws.h"

namespace snake_blocks {

int RandomManager::next_arrival = 0;
int RandomManager::next_arrival_barrier = 0;

int RandomManager::get_next_amount(engine::Random& random) {
  if (next_arrival == 0) next_arrival = DrawInt(random, 4, 5);
  int was = next_arrival--;
  // A countdown drawn as 4 gives three sparse rows, then the full one.
  if (was == 1) return 5;
  if (DrawInt(random, 10, 15) == 10) return 2;
  return DrawInt(random, 10, 17) > 10 ? 1 : 0;
}

int RandomManager::get_next_amount_barrier(engine::Random& random) {
  if (next_arrival_barrier == 0) next_arrival_barrier = DrawInt(random, 6, 8);
  int was = next_arrival_barrier--;
  if (was == 1) return 3;
  if (DrawInt(random, 10, 15) == 10) return 2;
  return DrawInt(random, 10, 19) > 10 ? 1 : 0;
}

std::array<int, 5> RandomManager::random_indices(engine::Random& random) {
  std::vector<int> left{1, 2, 3, 4, 5};
  std::array<int, 5> order{};
  for (int& slot : order) {
    // DrawInt can return its upper bound, hence the - 1.
    auto at = static_cast<std::size_t>(DrawInt(random, 0, static_cast<int>(left.size()) - 1));
    slot = left[at];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return order;
}

}  // namespace snake_blocks
