#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace snake_blocks {

// A food pellet of the row-climb field: 1 to 5 segments. While the magnet runs, a pellet within 2 of
// its snake's height flies to it in about half a second, and keeps flying once the magnet ends.
class Food : public engine::Component {
 public:
  int foodAmount = 1;
  engine::Ref<engine::Object> target;  // the first snake found
  bool atracted = false;
  float speed = 0;  // units a second
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace snake_blocks
