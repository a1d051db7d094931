/*
 * Turns presses and usability into a tint and a drawing scale. The handlers and SetInteractable
 * change flags, then UpdateVisual derives a single state from them and stores the result for
 * StateTint and DrawnScale. A change in a canvas group above calls nothing here, so it shows at
 * the next UpdateVisual.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (!interactable) m_pressed = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  if (!m_interactable || !IsActiveAndEnabled()) return false;
  // The walk starts at the control's own object, and one enabled group that refuses is enough.
  for (const Object* object = &GetObject(); object; object = object->Parent())
    for (auto& component : object->Components())
      if (auto* group = dynamic_cast<CanvasGroup*>(component.get());
          group && group->Enabled() && !group->Interactable())
        return false;
  return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  m_pressed = true;
  UpdateVisual();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Cleared without asking IsInteractable, so a control made unusable during a press does not stay
  // pressed.
  m_pressed = false;
  UpdateVisual();
}

void Selectable::OnDisable() {
  m_pressed = false;
  m_dipped = false;
  // Makes the next UpdateVisual work out tint and dip again even if the state equals the last one
  // shown.
  m_applied = false;
}

Selectable::State Selectable::Current() const {
  if (!IsInteractable()) return State::Disabled;
  return m_pressed ? State::Pressed : State::Normal;
}

void Selectable::UpdateVisual() {
  State state = Current();
  if (m_applied && state == m_shown) return;
  m_shown = state;
  m_applied = true;
  bool tints = m_transition == Transition::Tint || m_transition == Transition::TintAndScale;
  bool scales = m_transition == Transition::Scale || m_transition == Transition::TintAndScale;
  Color tint = state == State::Disabled  ? m_colours.disabled
               : state == State::Pressed ? m_colours.pressed
                                         : m_colours.normal;
  // An unusable control is dimmed even when it does not tint on a press: it must look unusable.
  m_tint = tints || state == State::Disabled ? tint : m_colours.normal;
  m_dipped = scales && state == State::Pressed;
}

}  // namespace engine
