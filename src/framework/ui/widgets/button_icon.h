#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace QIB::UI {

// Sets a button usable or not and tints every shown icon below it to match.
struct ButtonExt {
  static void SetInteractable(engine::Button& button, bool interactable);
};

}  // namespace QIB::UI

namespace QIB::UI::Helper {

// An icon on a button that takes the button's normal or unusable colour with it.
class ButtonIcon : public engine::Component {
 public:
  // Tints the image to the button's normal (true) or unusable (false) colour over 0.1 real seconds.
  void SetInteractable(engine::Button& button, bool interactable);
  engine::Image* ImageOf() const { return m_image.Get(); }

  void OnCreate() override;

 private:
  engine::Ref<engine::Image> m_image;
};

}  // namespace QIB::UI::Helper
