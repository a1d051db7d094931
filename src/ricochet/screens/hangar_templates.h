#pragma once

namespace engine {
class Engine;
}

namespace Ricochet {

// Registers the hangar and the settings screens under "UI/": the heads-up layer "Hangar", and the popups
// "Setting", "WithdrawConsent", "HowToPlay", "ItemGuide" and "Supporter".
void RegisterHangarTemplates(engine::Engine& engine);

}  // namespace Ricochet
