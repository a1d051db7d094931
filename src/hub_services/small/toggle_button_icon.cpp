/*
 * Picks the image's sprite from the toggle's state at start and after each change; the listener's
 * bool goes unused because SetIcon reads the toggle itself.
 */
#include "hub_services/small/toggle_button_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace hub_services {

void ToggleButtonIcon::OnStart() {
  toggleButton = GetObject().Get<engine::Toggle>();
  if (toggleButton) toggleButton->onValueChanged.AddListener(*this, [this](bool isOn) { Click(isOn); });
  SetIcon();
}

void ToggleButtonIcon::Click(bool) {
  SetIcon();
}

void ToggleButtonIcon::SetIcon() {
  auto* image = GetObject().Get<engine::Image>();
  if (!image || !toggleButton) return;
  image->SetSprite(toggleButton->IsOn() ? onIcon : offIcon);
}

}  // namespace hub_services
