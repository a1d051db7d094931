#pragma once

namespace engine {
class Scene;
}

namespace snake_blocks {

// "Game": the block-break field with its heads-up display, tap to play, pause, continue and result.
void BuildBlockBreakScene(engine::Scene& scene);

}  // namespace snake_blocks
