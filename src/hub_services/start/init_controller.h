#pragma once
#include "engine/scene/component.h"

namespace engine {
class Scene;
}

namespace hub_services {

// The start-up scene's controller: it opens the protected store with the application's key settings, then
// goes to the home screen.
class InitController : public engine::Component {
 public:
  void OnCreate() override;
  void OnStart() override;
};

// Builds "Init": the controller, the sound service with all its clips and the advertising service.
void BuildInitScene(engine::Scene& scene);

}  // namespace hub_services
