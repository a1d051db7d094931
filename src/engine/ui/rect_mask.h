#pragma once
#include "engine/scene/component.h"

namespace engine {

// Clips everything beneath its object to the object's rect, on screen; the pointer does not hit what is
// clipped away. The clip is the rect's axis-aligned bounds.
class RectMask : public Component {};

}  // namespace engine
