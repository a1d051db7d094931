#pragma once

namespace engine {
class Scene;
}

namespace ball_shooter {

// The head-up display and the overlays in the common look: tutorial, pause panel, continue offer, loading
// panel and result screen, bound to the game's flow. fieldTop is the world height of the field's top edge,
// under which a tall screen's scores settle.
void BuildScreens(engine::Scene& scene, float fieldTop);

}  // namespace ball_shooter
