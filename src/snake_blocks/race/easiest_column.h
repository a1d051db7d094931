#pragma once
#include <array>

namespace snake_blocks {

// Of the columns from..to (-2 to 2) whose slots hold the lowest value (a hidden slot counts 0), the one
// nearest to column c; a tie goes to the leftmost.
int EasiestColumn(const std::array<int, 5>& values, int from, int to, float c);

}  // namespace snake_blocks
