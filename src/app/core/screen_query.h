#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/core/driver.h"

namespace engine {
class Object;
}

namespace app {

class Application;

// What a player can see and press now, for the driver and the monkey.
std::vector<ShownControl> ScreenControls(const Application& app);
std::vector<ShownText> ScreenTexts(const Application& app);
// The text an object shows, if any: its own label, or a text child's.
std::string ObjectLabel(const engine::Object& object);
// The shared record by property name, as numbers or texts.
std::vector<std::pair<std::string, std::string>> RecordProperties(const Application& app);
// The names of the screens and panels shown now (the monkey's "visited").
std::vector<std::string> ShownScreens(const Application& app);

}  // namespace app
