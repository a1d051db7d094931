#pragma once
#include "engine/scene/component.h"

namespace hub_services::look {

// Eases a panel in each time it is shown: it grows from a little smaller with a slight overshoot and fades
// up. Real time, so that a panel shown while the game is paused eases in too.
class PanelIntro : public engine::Component {
 public:
  float seconds = 0.28f;
  float fromScale = 0.82f;
  void OnEnable() override;

 private:
  engine::Routine Play();
  void Show(float t);
};

}  // namespace hub_services::look
