#pragma once

namespace engine {
class Scene;
}

namespace ball_shooter {

// The head-up display and the overlays: tutorial, continue offer, loading panel and result screen.
void BuildScreens(engine::Scene& scene);

}  // namespace ball_shooter
