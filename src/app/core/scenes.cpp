// The one list of scenes, in build-index order.
#include "app/core/application.h"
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
}

}  // namespace app
