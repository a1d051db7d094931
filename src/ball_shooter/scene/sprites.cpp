/*
 * Looks a picture up in the engine's sprite library, answering null when there is no library.
 */
#include "ball_shooter/scene/sprites.h"

#include "engine/render/sprite_library.h"

namespace ball_shooter {

const engine::Sprite* SpriteOf(engine::Engine& engine, std::string_view path) {
  auto* library = engine.GetSystem<engine::SpriteLibrary>();
  return library ? library->Get(path) : nullptr;
}

}  // namespace ball_shooter
