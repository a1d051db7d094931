#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace ball_drop {

// The loading screen: when first shown it loads the remembered scene in the background, holding it back
// for two frames before it takes over.
class LoadingPanel : public engine::Component {
 public:
  static std::string nextScene;
  engine::Ref<engine::SceneLoad> async_operation;

  // Remembers the scene and loads it at once.
  static void NextScene(engine::Engine& engine, const std::string& name);
  // The screen shows no progress.
  void UpdateProgress() {}

  void OnCreate() override;

 private:
  engine::Routine LoadScene(std::string scene);
};

}  // namespace ball_drop
