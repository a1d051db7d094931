#include "ricochet/screens/loader_scene.h"

#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/support/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/tables/table_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/round/sfx.h"

namespace Ricochet {

void IntroScene::OnCreate() {
  QIB::Scene::OnCreate();
  if (engine::Slider* bar = m_loadingSlider.Get()) {
    bar->SetValue(0);
    bar->GetObject().SetActive(false);
  }
  if (engine::Object* fade = m_fadeImage.Get()) fade->SetActive(false);
  ApplySoundOptions(GetObject());  // the game's own sound options hold from its first screen
  // The window already waits for the display's refresh where its renderer can, and takes one finger as the
  // pointer, so vertical sync and single touch hold for the whole game without a setting of the game's.
  GetEngine().SetFrameCap(60);
}

void IntroScene::OnStart() {
  QIB::Scene::OnStart();
  QIB::Log::SetLevel(m_logLevel);
  QIB::Log::Info("Initialize games service.");
}

void IntroScene::OnDestroy() {
  if (m_routine) StopRoutine(m_routine);
  m_routine = 0;
}

void IntroScene::playBtnclicked(std::int32_t val) {
  // One load at a time: a second press would start a second load of the same scene.
  if (m_loading) return;
  m_loading = true;
  sceneVal = val;
  m_routine = StartRoutine(LoadingMainScene());
}

void IntroScene::OnHome() {
  if (m_loading) return;
  m_loading = true;
  GetEngine().LoadScene("home");
}

engine::Routine IntroScene::LoadingMainScene() {
  co_await engine::Seconds(0.1f);
  if (m_audioSource)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_audioSource);
  if (engine::Slider* bar = m_loadingSlider.Get()) {
    engine::Object& object = bar->GetObject();
    object.GetTransform().SetLocalScale({0, 1});
    object.SetActive(true);
    engine::TweenScaleX(object, {.to = 1.0f, .seconds = 0.1f});
  }
  if (QIB::Table::TableManager::IsValidInstance()) QIB::Table::TableManager::Instance()->Initialize();
  engine::SceneLoad* load = GetEngine().LoadSceneAsync(sceneVal);
  engine::Ref<engine::SceneLoad> tracked(load);
  while (engine::SceneLoad* live = tracked.Get()) {
    if (engine::Slider* bar = m_loadingSlider.Get()) bar->SetValue(live->progress);
    if (engine::Text* text = m_loadingText.Get())
      text->SetText(engine::Format("{0:P1}", m_loadingSlider ? m_loadingSlider->Value() : live->progress));
    if (live->isDone) break;
    co_await engine::NextFrame();
  }
}

}  // namespace Ricochet
