#pragma once
#include "engine/scene/scene.h"

namespace grid_snake {

// A segment of the snake: tagged "Player", with its death burst.
const engine::Template& SegmentTemplate();
// The fruit, tagged "Fruit".
const engine::Template& FruitTemplate();

}  // namespace grid_snake
