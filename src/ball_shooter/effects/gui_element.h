#pragma once
#include <vector>

#include "ball_shooter/effects/element_alpha.h"
#include "engine/scene/component.h"

namespace ball_shooter {

class GUIEffect;

// An element of a screen that plays its spawn effects in order when its canvas is shown, and its
// disappear effects together when it hides.
class GUIElement : public engine::Component {
 public:
  float secondsToWaitToStart = 0;
  std::vector<engine::Ref<GUIEffect>> spawnEffects;
  std::vector<engine::Ref<GUIEffect>> disappearEffects;
  ElementAlpha alpha;
  float originalAlpha = 1;

  // Waits the delay, then each spawn effect: its start, to its end, before the next.
  engine::Routine spawn();
  // Starts every disappear effect at once; with none, the element turns clear.
  void disappear();

  void OnCreate() override {
    alpha.Bind(GetObject());
    originalAlpha = alpha.Get();
  }
  void OnDisable() override;
};

}  // namespace ball_shooter
