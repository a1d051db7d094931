#pragma once
#include <span>

#include "engine/support/math.h"

namespace hub_services {

// The seven snake colours the settings offer, by the record's Colorcount: the block-break snake and the
// ball shooter's balls wear the same list, so the picture in the settings is what the games show.
std::span<const engine::Color> SnakeColours();

// The colour of a stored choice; anything outside the list is the first colour.
engine::Color SnakeColour(int choice);

}  // namespace hub_services
