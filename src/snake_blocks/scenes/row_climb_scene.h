#pragma once

namespace engine {
class Scene;
}

namespace snake_blocks {

// "SnakeClimb": the row-climb field alone, on the clock, with tap to play, pause, continue and result.
void BuildRowClimbScene(engine::Scene& scene);

}  // namespace snake_blocks
