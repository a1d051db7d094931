#pragma once
#include "engine/scene/scene.h"

namespace grid_snake {

// The physics layer of the segments, which never touch each other.
inline constexpr int kSegmentLayer = 8;

// A segment of the snake: tagged "Player", with its body and its death burst.
const engine::Template& SegmentTemplate();
// The fruit, tagged "Fruit".
const engine::Template& FruitTemplate();

}  // namespace grid_snake
