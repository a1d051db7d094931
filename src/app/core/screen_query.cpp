#include "app/core/screen_query.h"

#include "app/core/application.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/number_text.h"
#include "engine/ui/ui_system.h"
#include "hub_services/player_data_manager.h"

namespace app {

namespace {
engine::Rect ToRect(const platform::RectF& r) {
  return {r.x, r.y, r.w, r.h};
}
}  // namespace

std::vector<ShownControl> ScreenControls(const Application& app) {
  std::vector<ShownControl> shown;
  if (auto* ui = app.Engine().GetSystem<engine::UiSystem>())
    for (const engine::ControlInfo& control : ui->Controls())
      shown.push_back({control.name, control.caption, ToRect(control.rect), control.usable});
  return shown;
}

std::vector<ShownText> ScreenTexts(const Application& app) {
  std::vector<ShownText> shown;
  if (auto* ui = app.Engine().GetSystem<engine::UiSystem>())
    for (const engine::TextInfo& text : ui->Texts())
      shown.push_back({text.name, text.text, ToRect(text.rect)});
  return shown;
}

std::string ObjectLabel(const engine::Object& object) {
  if (auto* text = object.GetInChildren<engine::WorldText>()) return text->Text();
  return {};
}

std::vector<std::pair<std::string, std::string>> RecordProperties(const Application&) {
  std::vector<std::pair<std::string, std::string>> properties;
  const hub_services::PlayerDataManager* manager = hub_services::PlayerDataManager::Instance();
  if (!manager) return properties;
  for (const hub_services::RecordField& field : hub_services::RecordFields()) {
    hub_services::RecordValue value = hub_services::ValueOf(manager->fields, field);
    std::string text;
    if (const int* whole = std::get_if<int>(&value)) {
      text = std::to_string(*whole);
    } else if (const float* decimal = std::get_if<float>(&value)) {
      text = engine::FloatText(*decimal);
    } else {
      text = std::get<std::string>(value);
    }
    properties.emplace_back(field.property, std::move(text));
  }
  return properties;
}

std::vector<std::string> ShownScreens(const Application& app) {
  return {app.Engine().ActiveScene().Name()};
}

}  // namespace app
