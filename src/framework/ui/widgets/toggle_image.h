#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace QIB::UI {

// Shows a toggle's off state with an image laid over it: faded in and out, or simply shown and hidden.
class ToggleImage : public engine::Component {
 public:
  engine::Ref<engine::Image> m_offImage;
  bool m_fadeTransition = true;  // cross-fade the image over 0.1 real seconds; false: show or hide it

  void OnCreate() override;
  void OnEnable() override;

 private:
  void ShowState(bool on);
  engine::Ref<engine::Toggle> m_toggle;
};

}  // namespace QIB::UI
