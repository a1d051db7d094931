#include "ball_shooter/scene/screens.h"

#include "ball_shooter/flow/gui_manager.h"
#include "ball_shooter/flow/tutorial_gui.h"
#include "ball_shooter/screens/game_over_gui.h"
#include "ball_shooter/screens/in_game_gui.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void BuildScreens(engine::Scene& scene) {
  engine::Object& canvas = scene.CreateObject("MainCanvas");
  canvas.SetTag("MainCanvas");
  canvas.Add<InGameGUI>();
  engine::Object& tutorial = canvas.CreateChild("Tutorial");
  engine::Object& offer = canvas.CreateChild("VideoCanvas");
  offer.SetActive(false);
  engine::Object& loading = canvas.CreateChild("Loading");
  loading.SetActive(false);
  engine::Object& result = canvas.CreateChild("GameOver");
  result.SetActive(false);
  auto& tutorialGui = tutorial.Add<TutorialGUI>();
  auto& resultGui = result.Add<GameOverGUI>();
  for (auto& root : scene.Roots())
    if (auto* manager = root->Get<GUIManager>()) {
      manager->tutorialGUI = tutorialGui;
      manager->videoGUI = offer;
      manager->LoadingGUI = loading;
      manager->gameOverGUI = resultGui;
    }
}

}  // namespace ball_shooter
