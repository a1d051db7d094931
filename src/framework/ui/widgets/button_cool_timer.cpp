/*
 * Makes a button unusable on a click and usable again once the interval has passed, redrawing the
 * fill each frame between. The button's own interactable flag is the only record that a rest is
 * running: OnClick clears it, and OnUpdate works only while it is clear. Enabling the component
 * ends a rest early.
 */
#include "framework/ui/widgets/button_cool_timer.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/ui/widgets/button_icon.h"

namespace QIB::UI {

void ButtonCoolTimer::OnCreate() {
  m_button = GetObject().Get<engine::Button>();
  if (m_button) m_button->onClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonCoolTimer::OnEnable() {
  if (m_button) ButtonExt::SetInteractable(*m_button, true);
  SetFill(0);
}

void ButtonCoolTimer::SetFill(float amount) {
  if (m_coolTimeImage) m_coolTimeImage->SetFillAmount(amount);
}

void ButtonCoolTimer::OnClick() {
  m_latestClickTime = GetEngine().GetTime().time;
  if (m_button) ButtonExt::SetInteractable(*m_button, false);
  SetFill(1);
}

void ButtonCoolTimer::OnUpdate() {
  if (!m_button || m_button->Interactable()) return;
  auto rested = static_cast<float>(GetEngine().GetTime().time - m_latestClickTime);
  // With an interval of 2 and 0.5 seconds rested the fill is 0.75. An interval of 0 or less skips
  // the division and ends the rest on this update.
  float fill = m_intervalTime > 0 ? 1 - rested / m_intervalTime : 0;
  if (fill > 0) {
    SetFill(fill);
    return;
  }
  ButtonExt::SetInteractable(*m_button, true);
  SetFill(0);
}

}  // namespace QIB::UI
