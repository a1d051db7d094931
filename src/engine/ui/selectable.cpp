#include "engine/ui/selectable.h"

#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

void Selectable::SetTargetGraphic(Graphic* graphic) {
  m_target = graphic;
  m_applied = false;
}

void Selectable::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (!interactable) m_pressed = false;
  UpdateVisual();
}

bool Selectable::IsInteractable() const {
  if (!m_interactable || !IsActiveAndEnabled()) return false;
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
  m_pressed = false;
  UpdateVisual();
}

void Selectable::OnDisable() {
  m_pressed = false;
  m_dipped = false;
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
  if (tints || state == State::Disabled)
    ApplyTint(tint);
  else
    ApplyTint(m_colours.normal);
  m_dipped = scales && state == State::Pressed;
}

void Selectable::ApplyTint(Color tint) {
  if (Graphic* target = m_target.Get()) {
    target->SetTint(tint);
    return;
  }
  std::function<void(Object&)> walk = [&](Object& object) {
    for (auto& component : object.Components()) {
      if (component.get() != this && &object != &GetObject() && dynamic_cast<Selectable*>(component.get()))
        return;  // a control inside this one shows its own state
    }
    for (auto& component : object.Components())
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetTint(tint);
    for (auto& child : object.Children())
      walk(*child);
  };
  walk(GetObject());
}

}  // namespace engine
