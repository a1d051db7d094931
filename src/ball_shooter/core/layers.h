#pragma once

namespace ball_shooter {

// Physics layers of the field, so that each collider meets only what it must.
namespace layers {
inline constexpr int kBall = 1;
inline constexpr int kWall = 2;
inline constexpr int kBrick = 3;
inline constexpr int kPickUp = 4;  // the pick-ups' triggers, which balls pass through
inline constexpr int kCell = 5;    // a pick-up's own outline, seen by the game-over line only
inline constexpr int kBound = 6;   // the game-over line's region
}  // namespace layers

}  // namespace ball_shooter
