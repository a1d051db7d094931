#include "app/core/screen_query.h"

#include "app/core/application.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/number_text.h"
#include "engine/ui/ui_system.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/look/panel_intro.h"
#include "hub_services/player_data_manager.h"
#include "ricochet/screens/subscene.h"
#include "ricochet/screens/subscene_manager.h"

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

std::vector<std::pair<std::string, std::string>> RecordProperties(const Application& application) {
  std::vector<std::pair<std::string, std::string>> properties;
  const hub_services::PlayerDataManager* manager = hub_services::PlayerDataManager::Instance(application.Engine());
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
  engine::Engine& engine = app.Engine();
  const std::string scene = engine.ActiveScene().Name();
  std::vector<std::string> shown{scene};
  auto add = [&](std::string screen) {
    // A panel made from a template is named after it with a mark of the copy, which says nothing here.
    if (screen.ends_with("(Clone)")) screen.resize(screen.size() - 7);
    while (!screen.empty() && screen.back() == ' ')
      screen.pop_back();
    // So is the number that tells apart the copies of one popup, as in "ActivateSkill_152".
    size_t digits = screen.find_last_not_of("0123456789");
    if (digits != std::string::npos && digits + 1 < screen.size() && screen[digits] == '_') screen.resize(digits);
    shown.push_back(scene + "/" + screen);
  };
  engine.VisitActive([&](engine::Object& object) {
    // Every dialog of the common look eases its panel in. It is named by its root, or by the panel that holds
    // it under the plain name "Dialog".
    if (object.Get<hub_services::look::PanelIntro>() && object.Parent()) {
      const engine::Object* root = object.Parent();
      if (root->Name() == "Dialog" && root->Parent()) root = root->Parent();
      add(root->Name());
    }
    // The ball-drop game plays over the home screen, under a root of its own.
    if (!object.Parent() && object.Name() == "BallDrop") add(object.Name());
    return true;
  });
  // Ricochet's main scene shows one sub-scene at a time, with its popups stacked over it.
  if (Ricochet::SubsceneManager::IsValidInstance())
    if (const Ricochet::Subscene* current = Ricochet::SubsceneManager::Instance()->Current()) add(current->m_name);
  if (QIB::UI::UiManag::IsValidInstance())
    for (const QIB::UI::UILayer* layer : QIB::UI::UiManag::Instance()->PopupStack())
      if (layer) add(layer->GetObject().Name());
  return shown;
}

}  // namespace app
