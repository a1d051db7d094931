#pragma once
#include <functional>

#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace ball_shooter {

class TutorialGUI;
class GameOverGUI;

// Switches the game's overlays: tutorial, pause panel, continue offer, loading panel and result. While one
// is up the main canvas draws above the field; the tutorial and the pause panel stop the game clock.
class GUIManager : public engine::Component, public SingleInstance<GUIManager> {
 public:
  engine::Ref<TutorialGUI> tutorialGUI;
  engine::Ref<engine::Object> videoGUI;  // the shared continue offer placed in this scene
  engine::Ref<engine::Object> LoadingGUI;
  engine::Ref<GameOverGUI> gameOverGUI;
  engine::Template PausePrefeb;     // the shared pause panel
  std::function<void()> skipVideo;  // runs the offer's countdown out, as its own back key does

  void ShowTutorialGUI();
  void HideTutorialGUI();
  // Opens the pause panel and stops the clock, or closes it and restarts the clock.
  void ShowPauseGUI();
  void HidePauseGUI();
  void ShowvideoGUI();
  void HidevideoGUI();
  void ShowloadingGUI();
  void HideloadingGUI();
  void ShowGameOverGUI();
  void HideGameOverGUI();

  bool IsVideoShown() const;
  bool IsGameOverShown() const;
  void SkipVideo();

  void OnCreate() override { Register(*this); }

 private:
  void SetCanvasOrder(int order);
};

}  // namespace ball_shooter
