#pragma once

namespace grid_snake {

// A cell of the grid by column and row, or a step between cells.
struct Cell {
  int x = 0;
  int y = 0;
  constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
  constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell kUp{0, 1};
inline constexpr Cell kDown{0, -1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};

}  // namespace grid_snake
