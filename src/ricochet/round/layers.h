#pragma once
#include <cstdint>

namespace Ricochet::Layers {

// The physics layers of the board's objects; the board's builder writes the masks into the tuning values.
inline constexpr int kBall = 8;
inline constexpr int kWall = 9;
inline constexpr int kBottom = 10;
inline constexpr int kDestroyable = 11;
inline constexpr int kSupporter = 12;
inline constexpr int kTouch = 13;

constexpr std::uint32_t Bit(int layer) {
  return 1u << static_cast<unsigned>(layer);
}

}  // namespace Ricochet::Layers
