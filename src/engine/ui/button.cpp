/*
 * Runs the click listeners only while the control is interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke(GetEngine());
}

}  // namespace engine
