#pragma once
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

// The picture at path under the art folder, or null where the engine draws nothing (as in rule tests).
const engine::Sprite* SpriteOf(engine::Engine& engine, std::string_view path);

}  // namespace ball_shooter
