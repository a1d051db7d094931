#pragma once
#include "home/home_config.h"

namespace engine {
class Scene;
}

namespace home {

// Builds "home": the balances along the top, the title, a card a game, the bottom controls and the quit
// panel.
void BuildHomeScene(engine::Scene& scene, const HomeConfig& config);

}  // namespace home
