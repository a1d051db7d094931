#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace QIB::UI {

// After a click the button rests for an interval of game seconds, its fill image counting the rest down.
// A paused game holds the rest.
class ButtonCoolTimer : public engine::Component {
 public:
  engine::Ref<engine::Image> m_coolTimeImage;  // a filled image; 1 just after a click, 0 when usable
  float m_intervalTime = 1;                    // seconds

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void OnClick();
  void SetFill(float amount);
  engine::Ref<engine::Button> m_button;
  double m_latestClickTime = 0;
};

}  // namespace QIB::UI
