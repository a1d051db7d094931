#pragma once
#include "engine/scene/component.h"

namespace snake_blocks {

// The row-climb field's difficulty, shared by every snake and row: reset when its object is made.
class GameProgress : public engine::Component {
 public:
  static int max_life;  // the cap of new block values
  static float speed;   // the climb multiplier of every snake
  void OnCreate() override;
};

}  // namespace snake_blocks
