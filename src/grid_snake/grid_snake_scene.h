#pragma once

namespace engine {
class Scene;
}

namespace grid_snake {

// Builds "SampleScene": the field with its walls, the snake and its fruit, the arrows, the quit dialog and
// the game-over panel.
void BuildGridSnakeScene(engine::Scene& scene);

}  // namespace grid_snake
