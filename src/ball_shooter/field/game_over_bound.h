#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

// The region above the game-over line: a brick leaving it ends the game, a pick-up leaving it is removed.
class GameOverBound : public engine::Component {
 public:
  void OnTriggerExit(const engine::TriggerContact& contact) override;
};

}  // namespace ball_shooter
