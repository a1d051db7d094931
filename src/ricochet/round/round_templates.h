#pragma once

namespace engine {
class Engine;
}

namespace Ricochet {

// Registers the board's templates with the framework: every cell ("Cell/<id>_<name>"), the ball
// ("Ricochet/Ball"), the five ships ("Ships/<Name>", each with its own ball) and the default one
// ("Ships/Default") with their projectile, and the pooled effects.
// Pictures and clips are looked up here, once, so that play reads nothing from disk.
void RegisterRoundTemplates(engine::Engine& engine);

}  // namespace Ricochet
