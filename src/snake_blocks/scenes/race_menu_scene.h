#pragma once

namespace engine {
class Scene;
}

namespace snake_blocks {

// "RaceMenu": the four modes, four worlds of twelve level buttons, the skins and themes, and a way home.
void BuildRaceMenuScene(engine::Scene& scene);

}  // namespace snake_blocks
