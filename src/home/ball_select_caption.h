#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace home {

class BallSelectionns;

// The skin panel's main button says what a press of it does for the skin picked: buy it, wear it, or nothing
// new, since it is worn already; then it looks unusable, so the panel offers no press that does nothing.
class BallSelectCaption : public engine::Component {
 public:
  engine::Ref<BallSelectionns> panel;
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::Button> button;
  void OnLateUpdate() override;
};

}  // namespace home
