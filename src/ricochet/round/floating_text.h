#pragma once
#include <string>

#include "engine/support/math.h"

namespace engine {
class Engine;
}

namespace Ricochet {

// A number or word that rises from a world point and fades, as a hit's score or a pick-up's yield.
void ShowFloatingText(engine::Engine& engine, const std::string& text, engine::Vec2 world, engine::Color colour,
                      float scale);

}  // namespace Ricochet
