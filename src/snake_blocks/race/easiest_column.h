#pragma once
#include <array>
#include <cstddef>

namespace snake_blocks {

// Where column c (-2 to 2) stands among a row's five slot values.
constexpr size_t SlotOf(int column) {
  const int slot = column + 2;
  return static_cast<size_t>(slot);
}

// Of the columns from..to (-2 to 2) whose slots hold the lowest value (a hidden slot counts 0), the one
// nearest to column c; a tie goes to the leftmost.
int EasiestColumn(const std::array<int, 5>& values, int from, int to, float c);

}  // namespace snake_blocks
