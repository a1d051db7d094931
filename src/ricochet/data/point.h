#pragma once
#include <cstdint>

namespace Ricochet {

// A cell of the Ricochet grid: x the column, y the row (rows grow upward, away from the launcher).
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  constexpr bool operator==(const Point&) const = default;
  static constexpr Point None() { return {-1, -1}; }
};

}  // namespace Ricochet
