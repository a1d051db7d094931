/*
 * Names the integers 1 to 31, each used once and without gaps. Level files hold the bare numbers,
 * so changing an existing value would make stored levels mean a different cell; a new kind needs
 * an unused number.
 */
#pragma once
#include <cstdint>

namespace Ricochet::CellId {

// The ids a level file names its cells by; each has a template "Cell/<id>_<name>".
inline constexpr std::int32_t Brick = 1;
inline constexpr std::int32_t ExtraBall = 2;
inline constexpr std::int32_t Brick2x2 = 3;
inline constexpr std::int32_t Coin = 4;
inline constexpr std::int32_t WarpIn = 5;
inline constexpr std::int32_t WarpOut = 6;
// The four triangles run counter-clockwise from the lower left corner, 7 to 10.
inline constexpr std::int32_t TriangleLowerLeft = 7;
inline constexpr std::int32_t TriangleLowerRight = 8;
inline constexpr std::int32_t TriangleUpperRight = 9;
inline constexpr std::int32_t TriangleUpperLeft = 10;
inline constexpr std::int32_t CoveredBrick = 11;      // arrives covered
inline constexpr std::int32_t LateCoveredBrick = 12;  // arrives open, covered after the first scroll
inline constexpr std::int32_t RotatingBrick = 13;
inline constexpr std::int32_t MotorHorizontal = 14;
inline constexpr std::int32_t MotorVertical = 15;
inline constexpr std::int32_t MotorOnewayHorizontal = 16;
inline constexpr std::int32_t MotorOnewayVertical = 17;
// Bomb ids 18 to 21 follow the order of EffectiveRange 1 to 4: Horizontal, Vertical, Cross, Range.
inline constexpr std::int32_t BombHorizontal = 18;
inline constexpr std::int32_t BombVertical = 19;
inline constexpr std::int32_t BombCross = 20;
inline constexpr std::int32_t BombRange = 21;
// Strikers have ids for the first two of those ranges only.
inline constexpr std::int32_t StrikerHorizontal = 22;
inline constexpr std::int32_t StrikerVertical = 23;
inline constexpr std::int32_t ShifterRandom = 24;
inline constexpr std::int32_t ShifterUp = 25;
inline constexpr std::int32_t AbilityPowerUp = 26;
inline constexpr std::int32_t AbilityFullPower = 27;
inline constexpr std::int32_t AbilityReflect = 28;
inline constexpr std::int32_t AbilitySizeUp = 29;
inline constexpr std::int32_t AbilitySizeDown = 30;
inline constexpr std::int32_t Boss = 31;

}  // namespace Ricochet::CellId
