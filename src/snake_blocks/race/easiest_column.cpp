/*
 * Picks a column in two passes: the lowest value in the range, then the nearest column holding it.
 */
#include "snake_blocks/race/easiest_column.h"

#include <algorithm>
#include <cmath>

namespace snake_blocks {

int EasiestColumn(const std::array<int, 5>& values, int from, int to, float c) {
  int lowest = values[SlotOf(from)];
  for (int column = from; column <= to; ++column)
    lowest = std::min(lowest, values[SlotOf(column)]);
  int best = from;
  float bestDistance = 5;
  for (int column = from; column <= to; ++column) {
    if (values[SlotOf(column)] != lowest) continue;
    float distance = std::abs(static_cast<float>(column) - c);
    // With values {3, 1, 4, 1, 2} and c 0, columns -1 and 1 are equally near, and -1 stays.
    if (distance < bestDistance) best = column, bestDistance = distance;
  }
  return best;
}

}  // namespace snake_blocks
