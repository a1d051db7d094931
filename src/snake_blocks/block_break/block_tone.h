#pragma once
#include "engine/support/math.h"

namespace snake_blocks {

// The colour a block is drawn in for the rule's colour of its value, which runs from pure green through yellow to
// pure red: the same run, taken through the palette's green, gold and red, so that a row still reads from cheap
// to dear at a glance and sits with the rest of the game.
engine::Color BlockTone(const int rgb[3]);

}  // namespace snake_blocks
