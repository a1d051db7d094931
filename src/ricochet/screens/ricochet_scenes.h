#pragma once

namespace engine {
class Scene;
}

namespace Ricochet {

// The loader: a play button that loads the main scene of build index mainScene, a loading bar, and a way home.
void BuildLoaderScene(engine::Scene& scene, int mainScene);
// The main scene: camera, backdrop, board, interface, and the sub-scenes from the intro to the three modes.
void BuildMainScene(engine::Scene& scene);

}  // namespace Ricochet
