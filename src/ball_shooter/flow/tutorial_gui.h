#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

// The how-to-play overlay: shown at every start, with the game clock stopped until it closes.
class TutorialGUI : public engine::Component {
 public:
  void Activate();
  void Deactivate();
  void OnCloseButtonClick() { Deactivate(); }
  void onHomeButtonClick();
};

}  // namespace ball_shooter
