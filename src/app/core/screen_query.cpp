#include "app/core/screen_query.h"

#include "app/core/application.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace app {

std::vector<ShownControl> ScreenControls(const Application&) {
  return {};
}

std::vector<ShownText> ScreenTexts(const Application&) {
  return {};
}

std::string ObjectLabel(const engine::Object& object) {
  if (auto* text = object.GetInChildren<engine::WorldText>()) return text->Text();
  return {};
}

std::vector<std::pair<std::string, std::string>> RecordProperties(const Application&) {
  return {};
}

std::vector<std::string> ShownScreens(const Application& app) {
  return {app.Engine().ActiveScene().Name()};
}

}  // namespace app
