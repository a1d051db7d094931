/*
 * Shows and hides the overlays and changes the main canvas's drawing order with them: 30 while one
 * is up, 0 once it is closed. The tutorial, offer, loading panel and result stay in the scene and
 * are switched on and off, while the pause panel is built when opened and destroyed when closed.
 * The order is one shared value, not a count, so the last call decides it.
 */
#include "ball_shooter/flow/gui_manager.h"

#include "ball_shooter/core/sound.h"
#include "ball_shooter/flow/tutorial_gui.h"
#include "ball_shooter/screens/game_over_gui.h"
#include "engine/render/drawable.h"
#include "engine/scene/engine.h"

namespace ball_shooter {
namespace {
void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void GUIManager::SetCanvasOrder(int order) {
  // Does nothing without a tagged canvas. The 30 passed in lies above the main ball at 21 and the
  // labels at 23.
  engine::Object* canvas = GetEngine().FindWithTag("MainCanvas");
  if (auto* drawable = canvas ? canvas->Get<engine::Drawable>() : nullptr) drawable->SetSortingOrder(order);
}

void GUIManager::ShowTutorialGUI() {
  SetCanvasOrder(30);
  sound::ButtonClick(GetEngine());
  if (tutorialGUI) tutorialGUI->Activate();
}

void GUIManager::HideTutorialGUI() {
  SetCanvasOrder(0);
  sound::ButtonClick(GetEngine());
  GetEngine().SetTimeScale(1);
  // The object is switched off directly, because TutorialGUI::Deactivate calls this method and the
  // two would call each other without end.
  if (tutorialGUI) tutorialGUI->GetObject().SetActive(false);
}

void GUIManager::ShowPauseGUI() {
  engine::Engine& engine = GetEngine();
  // The panel's presence in the scene is the open or closed state, so a second call closes it.
  if (engine::Object* panel = engine.Find("PauseCanvas(Clone)")) {
    sound::ButtonClick(engine);
    engine.SetTimeScale(1);
    HidePauseGUI();
    panel->Destroy();
    return;
  }
  SetCanvasOrder(30);
  sound::ButtonClick(engine);
  if (!PausePrefeb.build) return;
  engine::Object* canvas = engine.FindWithTag("MainCanvas");
  engine::Object& panel = engine.Instantiate(PausePrefeb, canvas);
  // Last among its siblings, the panel is drawn over the rest of the canvas.
  panel.SetAsLastSibling();
  engine.SetTimeScale(0);
}

// Only lowers the canvas; ShowPauseGUI destroys the panel and restarts the clock.
void GUIManager::HidePauseGUI() {
  SetCanvasOrder(0);
}

void GUIManager::ShowvideoGUI() {
  SetCanvasOrder(30);
  Show(videoGUI, true);
}

void GUIManager::HidevideoGUI() {
  SetCanvasOrder(0);
  Show(videoGUI, false);
}

void GUIManager::ShowloadingGUI() {
  SetCanvasOrder(30);
  Show(LoadingGUI, true);
}

void GUIManager::HideloadingGUI() {
  SetCanvasOrder(0);
  Show(LoadingGUI, false);
}

void GUIManager::ShowGameOverGUI() {
  SetCanvasOrder(30);
  if (gameOverGUI) gameOverGUI->GetObject().SetActive(true);
}

void GUIManager::HideGameOverGUI() {
  SetCanvasOrder(0);
  if (gameOverGUI) gameOverGUI->GetObject().SetActive(false);
}

bool GUIManager::IsVideoShown() const {
  return videoGUI && videoGUI->ActiveSelf();
}

bool GUIManager::IsGameOverShown() const {
  return gameOverGUI && gameOverGUI->GetObject().ActiveSelf();
}

void GUIManager::SkipVideo() {
  if (skipVideo) skipVideo();
}

}  // namespace ball_shooter
