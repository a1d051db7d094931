/*
 * Collects two consents from buttons or toggles and runs Check after each input. A button can only
 * give a consent, while a toggle can also withdraw it.
 */
#include "hub_services/small/stipulation_popup.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "platform/preferences.h"

namespace hub_services {

void StipulationPopup::Give(bool& consent, engine::Ref<engine::Image>& face) {
  if (!consent) {
    consent = true;
    if (face) face->SetColor({0.49803922f, 1, 0.40392157f, 1});
  }
  Check();
}

void StipulationPopup::OnClickAllow1() {
  Give(isAllow1, btnAllow1);
}

void StipulationPopup::OnClickAllow2() {
  Give(isAllow2, btnAllow2);
}

void StipulationPopup::OnToggle1(bool isOn) {
  isAllow1 = isOn;
  Check();
}

void StipulationPopup::OnToggle2(bool isOn) {
  isAllow2 = isOn;
  Check();
}

void StipulationPopup::Check() {
  if (!isAllow1 || !isAllow2) return;
  GetEngine().Preferences().SetInt("StipulationAllowed", 1);
  // The parent is hidden, not just this object; with no parent the preference is still stored but
  // nothing closes.
  if (engine::Object* parent = GetObject().Parent()) parent->SetActive(false);
}

}  // namespace hub_services
