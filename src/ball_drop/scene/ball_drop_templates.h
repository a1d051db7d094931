#pragma once
#include "ball_drop/field/game.h"

namespace ball_drop {

// Sorting orders of the field's drawings, back to front.
inline constexpr int kGroundOrder = -1;
inline constexpr int kFrameOrder = 0;
inline constexpr int kRailOrder = 2;
inline constexpr int kBlockOrder = 5;
inline constexpr int kLabelOrder = 6;
inline constexpr int kTrailOrder = 9;
inline constexpr int kBallOrder = 10;
inline constexpr int kBurstOrder = 15;
inline constexpr int kTextOrder = 20;

// The field's pieces: the ball, the four blocks, the pick-up, the floating text and the five bursts.
FieldTemplates MakeFieldTemplates();

}  // namespace ball_drop
