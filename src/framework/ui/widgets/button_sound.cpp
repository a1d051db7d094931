/*
 * Binds empty handlers to the button and the toggle on its object while enabled, keeping each
 * listener's number so that OnDisable can remove exactly that one.
 */
#include "framework/ui/widgets/button_sound.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace QIB::UI {

void ButtonSound::OnEnable() {
  if (auto* button = GetObject().Get<engine::Button>()) m_clickListener = button->onClick.AddListener([] {});
  if (auto* toggle = GetObject().Get<engine::Toggle>())
    m_toggleListener = toggle->onValueChanged.AddListener([](bool) {});
}

void ButtonSound::OnDisable() {
  if (auto* button = GetObject().Get<engine::Button>()) button->onClick.RemoveListener(m_clickListener);
  if (auto* toggle = GetObject().Get<engine::Toggle>()) toggle->onValueChanged.RemoveListener(m_toggleListener);
  // Back to 0, so no number outlasts the binding it stood for.
  m_clickListener = m_toggleListener = 0;
}

}  // namespace QIB::UI
