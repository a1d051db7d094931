#include "grid_snake/detect_player.h"

#include "engine/scene/object.h"

namespace grid_snake {

bool DetectPlayer::Contains(engine::Vec2 world) const {
  engine::Vec2 centre = GetTransform().Position();
  engine::Vec2 half = size / 2;
  return world.x >= centre.x - half.x && world.x <= centre.x + half.x && world.y >= centre.y - half.y &&
         world.y <= centre.y + half.y;
}

}  // namespace grid_snake
