#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace ball_shooter {

class GUIElement;

// A screen whose elements animate in each time it is shown and out before it hides.
class GUICanvas : public engine::Component {
 public:
  std::vector<engine::Ref<GUIElement>> guiElements;  // every element beneath, found at creation
  bool isDeactivating = false;
  float secondsToWaitBeforeDeactivating = 0.3f;

  // Shows the canvas and plays its elements in.
  void activateCanvas();
  // Plays its elements out, then hides the canvas.
  void deactivateCanvas();

  void OnCreate() override;
  void OnEnable() override;

 private:
  void spawnCanvasElements();
  void StopDisappearing();
  // Every button beneath, shown or not.
  void SetButtonsInteractive(bool on);
  engine::Routine Deactivate();
};

}  // namespace ball_shooter
