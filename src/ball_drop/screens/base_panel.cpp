#include "ball_drop/screens/base_panel.h"

#include <string>

#include "ball_drop/data/init_script.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"

namespace ball_drop {

void PlayBtn() {
  AudioSystem::PlayOneShotEffect("btn");
}

void BasePanel::OnCreate() {
  // Tall screens keep the top clear of the notch.
  engine::RectTransform* rect = GetObject().Rect();
  const engine::Viewport& viewport = GetEngine().GetViewport();
  float inset = utils::OffsetIphoneX(engine::Viewport::kReferenceWidth, viewport.ReferenceHeight());
  if (rect && inset > 0) rect->Fill(0, 0, 0, inset);
}

void BasePanel::OnEnable() {
  isEnd = false;
  LocalizationLabel();
  OnAfterAnimIn();
}

void BasePanel::OnDisable() {
  isEnd = false;
}

void BasePanel::LocalizationLabel() {
  for (engine::Text* text : GetObject().GetAllInChildren<engine::Text>()) {
    std::string wording = Localization::getLocalString(text->GetObject().Name(), text->String());
    for (size_t at = wording.find("\\n"); at != std::string::npos; at = wording.find("\\n", at))
      wording.replace(at, 2, "\n");
    if (wording != text->String()) text->SetText(wording);
  }
}

void BasePanel::NextPanel(engine::Object& target) {
  if (isEnd) return;
  isEnd = true;
  nextGO = engine::Ref<engine::Object>(target);
  if (UIManager* manager = UIManager::selfInstance()) manager->prePanel = engine::Ref<BasePanel>(*this);
  Act(&target);
}

void BasePanel::NextScene(const std::string& scene) {
  if (isEnd) return;
  isEnd = true;
  nextScene = scene;
  GetEngine().LoadScene(scene);
}

void BasePanel::NextFunction(Function action) {
  if (isEnd) return;
  isEnd = true;
  Function run = std::move(action);
  nextFunction = nullptr;
  if (run) run();
}

void BasePanel::Act(engine::Object* target) {
  if (!target) return;
  GetObject().SetActive(false);
  auto* screen = target->Get<BasePanel>();
  if (target->ActiveSelf()) {
    if (screen) screen->OnBackPanel();
  } else {
    target->SetActive(true);
  }
  if (UIManager* manager = UIManager::selfInstance(); manager && screen)
    manager->curMainPanel = engine::Ref<BasePanel>(*screen);
}

void BasePanel::OpenPopup(engine::Object& popup) {
  isEnd = true;
  if (UIManager* manager = UIManager::selfInstance()) manager->prePanel = engine::Ref<BasePanel>(*this);
  popup.SetActive(true);
  popup.SetAsLastSibling();
}

}  // namespace ball_drop
