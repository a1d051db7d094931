#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Toggle;
struct Sprite;
}  // namespace engine

namespace hub_services {

// A toggle whose image swaps between two faces with its state.
class ToggleButtonIcon : public engine::Component {
 public:
  const engine::Sprite* onIcon = nullptr;
  const engine::Sprite* offIcon = nullptr;
  engine::Ref<engine::Toggle> toggleButton;

  void Click(bool isOn);
  void SetIcon();
  void OnStart() override;
};

}  // namespace hub_services
