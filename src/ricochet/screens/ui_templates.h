#pragma once

namespace engine {
class Engine;
}

namespace Ricochet {

// Registers every Ricochet screen under "UI/": the heads-up layers "Intro", "Lobby" and "PlayHud", and the
// popups "Remove3Line", "StartPlay", "Pause", the four results, "KRStipulation", "Quit" and "Message".
void RegisterScreenTemplates(engine::Engine& engine);

}  // namespace Ricochet
