// The one list of scenes, in build-index order.
#include "app/core/application.h"
#include "ball_shooter/scene/ball_shooter_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace app {

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene({"Init", [](engine::Scene& scene) { scene.GetEngine().LoadScene(1); }, {}});
  engine.RegisterScene({"home",
                        [](engine::Scene& scene) {
                          engine::Object& camera = scene.CreateObject("Main Camera");
                          camera.SetTag("MainCamera");
                          camera.Add<engine::Camera>();
                        },
                        {}});
  // Build index 2 is the snake-versus-blocks game's; until its scene is in, a blank keeps the places.
  if (engine.Scenes().size() == 2) engine.RegisterScene({"Game", [](engine::Scene&) {}, {}});
  engine.RegisterScene(
      {ball_shooter::kSceneName, [](engine::Scene& scene) { ball_shooter::BuildBallShooterScene(scene); }, {}});
}

}  // namespace app
