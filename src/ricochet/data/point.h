#pragma once
#include <cstdint>
#include <string>

#include "engine/support/math.h"

namespace Ricochet::Math {

// A cell of the Ricochet grid: x the column, y the row (rows grow upward, away from the launcher).
struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Point() = default;
  constexpr Point(std::int32_t column, std::int32_t row) : x(column), y(row) {}
  // Both truncated toward zero, as a position read off the board is.
  constexpr Point(float column, float row) : x(static_cast<std::int32_t>(column)), y(static_cast<std::int32_t>(row)) {}
  explicit constexpr Point(engine::Vec2 v) : Point(v.x, v.y) {}

  constexpr std::int32_t column() const { return x; }
  constexpr std::int32_t row() const { return y; }
  constexpr void Set(std::int32_t column, std::int32_t row) {
    x = column;
    y = row;
  }
  constexpr engine::Vec2 ToVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  std::string ToString() const { return std::to_string(x) + ", " + std::to_string(y); }

  constexpr bool operator==(const Point&) const = default;
  static constexpr Point None() { return {-1, -1}; }
};

}  // namespace Ricochet::Math

namespace Ricochet {
using Math::Point;
}  // namespace Ricochet
