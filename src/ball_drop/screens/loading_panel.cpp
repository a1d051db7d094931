/*
 * Starts the remembered scene loading in the background when the screen is created, then lets it
 * take over. The name is static, so it needs no instance to hold it.
 */
#include "ball_drop/screens/loading_panel.h"

namespace ball_drop {

std::string LoadingPanel::nextScene;

void LoadingPanel::NextScene(engine::Engine& engine, const std::string& name) {
  nextScene = name;
  engine.LoadScene(name);
}

void LoadingPanel::OnCreate() {
  StartRoutine(LoadScene(nextScene));
}

engine::Routine LoadingPanel::LoadScene(std::string scene) {
  engine::Engine& engine = GetEngine();
  int index = engine.BuildIndexOf(scene);
  if (index < 0) co_return;
  engine::SceneLoad* load = engine.LoadSceneAsync(index);
  if (!load) co_return;
  // Set before the first wait, so the scene cannot activate while the two frame ends pass.
  load->allowSceneActivation = false;
  async_operation = engine::Ref<engine::SceneLoad>(*load);
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  if (async_operation) async_operation->allowSceneActivation = true;
}

}  // namespace ball_drop
