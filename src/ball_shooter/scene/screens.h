#pragma once

namespace engine {
class Scene;
}

namespace ball_shooter {

// The head-up display and the overlays in the common look: tutorial, pause panel, continue offer, loading
// panel and result screen, bound to the game's flow.
void BuildScreens(engine::Scene& scene);

}  // namespace ball_shooter
