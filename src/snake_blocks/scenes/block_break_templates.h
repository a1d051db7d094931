#pragma once
#include "engine/scene/scene.h"

namespace snake_blocks {

// What the block-break field makes while it runs.
const engine::Template& PartTemplate();
const engine::Template& BlockTemplate();
const engine::Template& BlockFoodTemplate();
const engine::Template& DiamondTemplate();
// The pick-up of a power kind: 0 magnet, 1 bomb, 2 double speed, 3 double score.
const engine::Template& BlockPowerTemplate(int kind);

}  // namespace snake_blocks
