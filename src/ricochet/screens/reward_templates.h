#pragma once

namespace engine {
class Engine;
}

namespace Ricochet {

// Registers the screens that hand out rewards and show goals: the reward message, the roulette, the
// daily reward, the missions and the two toasts.
void RegisterRewardTemplates(engine::Engine& engine);

}  // namespace Ricochet
