#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider;
}
namespace hub_services {
class Pause;
}

namespace snake_blocks {

// The race's back key and pause button: before the start or while paused the back key leaves, in play it
// opens the pause panel.
class PauseBehaviour : public engine::Component {
 public:
  engine::Ref<hub_services::Pause> pause_screen;
  void PauseButton();
  void OnCreate() override;
  void OnUpdate() override;
};

// On a menu's sub-panel: the back key closes it by reloading the menu.
class HideDialog : public engine::Component {
 public:
  void OnUpdate() override;
};

// Keeps the two race heads from touching each other.
class AvoideCollision : public engine::Component {
 public:
  engine::Ref<engine::Collider> slither_palyer, slither_AI;
  void OnStart() override;
};

}  // namespace snake_blocks
