#pragma once
#include <array>

#include "engine/scene/scene.h"

namespace snake_blocks {

// What the row-climb field makes while it runs. A row is a Bridge with its marker and five slots; a block
// stands on its slot with its label first and its collider "m" second, so collider, block, slot and row
// are three levels apart.
const engine::Template& PlainRowTemplate();
const engine::Template& CircleRowTemplate();
const engine::Template& BarrierRowTemplate();
// One segment of a snake: a ball drawn in the template's colour until a skin dresses it.
const engine::Template& SegmentTemplate();
const engine::Template& SegmentTemplateOfComputer();
const engine::Template& RowFoodTemplate();
const engine::Template& WaypointTemplate();
// The four power pick-ups, named so that their clones read "speed(Clone)", "magnet(Clone)",
// "double(Clone)" and "bomb(Clone)".
const std::array<const engine::Template*, 4>& RowPowerTemplates();
// The bursts of a block breaking and of a segment lost.
const engine::Template& BlockBurstTemplate();
const engine::Template& SegmentBurstTemplate();

// Lanes of the row-climb field: slot x runs from -2 to 2; heads are kept within the side limits.
inline constexpr float kSideLimit = 2.1f;
inline constexpr float kHeadRadius = 0.2f;

}  // namespace snake_blocks
