/*
 * Plays an element's spawn effects one after another, each awaited to its end, while its disappear
 * effects all start together on routines of their own; disabling the element resets both lists.
 */
#include "ball_shooter/effects/gui_element.h"

#include "ball_shooter/effects/gui_effect.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

engine::Routine GUIElement::spawn() {
  co_await engine::Seconds(secondsToWaitToStart);
  // A copy, so changes to spawnEffects during the waits cannot invalidate the loop.
  std::vector<engine::Ref<GUIEffect>> effects = spawnEffects;
  for (engine::Ref<GUIEffect>& effect : effects) {
    if (!effect) continue;
    effect->Initialize();
    engine::Routine start = effect->startEffect();
    co_await std::move(start);
  }
}

void GUIElement::disappear() {
  if (disappearEffects.empty()) return alpha.Set(0);
  for (engine::Ref<GUIEffect>& effect : disappearEffects)
    if (effect) effect->StartRoutine(effect->startEffect());
}

void GUIElement::OnDisable() {
  for (auto* list : {&spawnEffects, &disappearEffects})
    for (engine::Ref<GUIEffect>& effect : *list)
      if (effect) effect->reset();
}

}  // namespace ball_shooter
