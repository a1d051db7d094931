/*
 * Stops the clock while the overlay is up; closing restarts it and leaves the hiding to
 * GUIManager, which also lowers the canvas.
 */
#include "ball_shooter/flow/tutorial_gui.h"

#include "ball_shooter/flow/gui_manager.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void TutorialGUI::Activate() {
  GetEngine().SetTimeScale(0);
  GetObject().SetActive(true);
}

void TutorialGUI::Deactivate() {
  GetEngine().SetTimeScale(1);
  if (GUIManager* gui = GUIManager::instance()) gui->HideTutorialGUI();
}

void TutorialGUI::onHomeButtonClick() {
  GetEngine().LoadScene(1);
  Deactivate();
}

}  // namespace ball_shooter
