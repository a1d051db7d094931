#pragma once
#include "engine/scene/component.h"

namespace grid_snake {

// A deadly zone: the trigger on its object ends the game when a collider tagged "Player", a segment of the
// snake, comes into it.
class DetectPlayer : public engine::Component {
 public:
  void OnTriggerEnter(const engine::TriggerContact& contact) override;
};

}  // namespace grid_snake
