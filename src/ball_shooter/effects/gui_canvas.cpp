/*
 * Plays a screen's elements in and out. Both ways of showing it end in spawnCanvasElements, while
 * hiding starts the disappear effects, waits a fixed time and then deactivates the object. Effects
 * of the opposite direction are stopped first, so that the two do not pull on the same element.
 */
#include "ball_shooter/effects/gui_canvas.h"

#include "ball_shooter/effects/gui_effect.h"
#include "ball_shooter/effects/gui_element.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"

namespace ball_shooter {

void GUICanvas::OnCreate() {
  guiElements.clear();
  for (GUIElement* element : GetObject().GetAllInChildren<GUIElement>(true))
    guiElements.emplace_back(element);
}

void GUICanvas::StopDisappearing() {
  for (engine::Ref<GUIElement>& element : guiElements)
    if (element)
      for (engine::Ref<GUIEffect>& effect : element->disappearEffects)
        if (effect) effect->setExecuting(false);
}

void GUICanvas::SetButtonsInteractive(bool on) {
  for (engine::Button* button : GetObject().GetAllInChildren<engine::Button>(true))
    button->SetInteractable(on);
}

void GUICanvas::OnEnable() {
  isDeactivating = false;
  StopDisappearing();
  spawnCanvasElements();
}

// Showing the canvas already spawns its elements; a canvas already shown spawns them again.
void GUICanvas::activateCanvas() {
  isDeactivating = false;
  // An object that is already active gets no OnEnable from SetActive, so the same steps are done
  // here directly.
  if (GetObject().ActiveSelf()) {
    StopDisappearing();
    spawnCanvasElements();
    return;
  }
  GetObject().SetActive(true);
}

void GUICanvas::spawnCanvasElements() {
  SetButtonsInteractive(true);
  for (engine::Ref<GUIElement>& element : guiElements)
    if (element) element->StartRoutine(element->spawn());
}

void GUICanvas::deactivateCanvas() {
  StartRoutine(Deactivate());
}

engine::Routine GUICanvas::Deactivate() {
  isDeactivating = true;
  // Buttons stop responding as soon as the screen starts to leave; the next spawn turns them all
  // on again.
  SetButtonsInteractive(false);
  for (engine::Ref<GUIElement>& element : guiElements) {
    if (!element) continue;
    for (engine::Ref<GUIEffect>& effect : element->spawnEffects)
      if (effect) effect->setExecuting(false);
    element->disappear();
  }
  // The wait does not ask whether the effects are done: one that needs longer than 0.3 s by
  // default is cut off when the object is hidden.
  co_await engine::Seconds(secondsToWaitBeforeDeactivating);
  GetObject().SetActive(false);
}

}  // namespace ball_shooter
