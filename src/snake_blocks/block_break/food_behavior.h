#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace snake_blocks {

class SnakeMovement;

// A food pellet of the block-break field: it adds 1 to 9 parts, shown on it. It goes once it is 10 below
// the head, or when it overlaps anything.
class FoodBehavior : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  int foodAmount = 1;
  void OnCreate() override;
  void OnUpdate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace snake_blocks
