#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
}

namespace hub_services {

// The two-step consent popup: it closes, and stores "StipulationAllowed" = 1, once both consents are given
// at the same time. Whether to show it is the scene's matter.
class StipulationPopup : public engine::Component {
 public:
  engine::Ref<engine::Image> btnAllow1;  // the consent buttons' faces, tinted once given
  engine::Ref<engine::Image> btnAllow2;
  bool isAllow1 = false;
  bool isAllow2 = false;

  void OnClickAllow1();
  void OnClickAllow2();
  void OnToggle1(bool isOn);
  void OnToggle2(bool isOn);

 private:
  void Give(bool& consent, engine::Ref<engine::Image>& face);
  void Check();
};

}  // namespace hub_services
