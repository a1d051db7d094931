#include "ball_drop/screens/ui_manager.h"

#include <cmath>

#include "ball_drop/data/init_script.h"
#include "ball_drop/field/canvas_fit.h"
#include "ball_drop/field/random_state.h"
#include "ball_drop/screens/base_panel.h"
#include "ball_drop/screens/key_board_listener.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/sound/sound_manager.h"

namespace ball_drop {
namespace {

engine::Ref<UIManager>& Slot() {
  static engine::Ref<UIManager> live;
  return live;
}

}  // namespace

UIManager* UIManager::selfInstance() {
  return Slot().Get();
}

int JoinBack(std::function<void()> handler) {
  UIManager* manager = UIManager::selfInstance();
  return manager && manager->kbl ? manager->kbl->Join(std::move(handler)) : 0;
}

void LeaveBack(int handle) {
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->kbl) manager->kbl->Leave(handle);
}

void UIManager::OnCreate() {
  Slot() = engine::Ref<UIManager>(*this);
  InitScript::InitAll(GetEngine());
  if (!kbl) kbl = GetObject().Get<KeyBoardListener>();
  FitCanvas();
}

void UIManager::FitCanvas() {
  // The design keeps its height on every screen: a screen wider than 9:16 widens the canvas instead of
  // shrinking it, so that the screens reach the window's sides while the field keeps its 9:16 in the middle.
  if (!canvas) canvas = GetObject().GetInChildren<engine::Canvas>(true);
  if (!canvas) return;
  canvas->SetSpansWindowWidth(true);
  platform::RectF pixels = canvas->PixelArea(GetEngine().GetViewport());
  canvasSize = CanvasSizeFor({static_cast<int>(std::lround(pixels.w)), static_cast<int>(std::lround(pixels.h))});
  canvas->Scaler().referenceResolution = canvasSize;
  canvasScale = canvas->Scaler().FitTo({pixels.w, pixels.h}).scale;
}

void UIManager::OnEnable() {
  Slot() = engine::Ref<UIManager>(*this);
  FitCanvas();  // the window may have changed since the last visit
  GetEngine().SetFrameCap(60);
  FrameWorld();
  // The game covers the home screen, whose banner would lie over its bottom controls.
  if (auto* ads = hub_services::AdsController::instance(); ads && ads->HasBanner()) {
    ads->hideBanner();
    m_hidBanner = true;
  }
  if (BackgroundMussic)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playmusic(BackgroundMussic);
  if (onShown) onShown();
}

void UIManager::OnDisable() {
  if (m_framed) {
    if (engine::Camera* camera = engine::Camera::Main(GetEngine())) {
      camera->SetOrthographicSize(m_cameraSize);
      camera->GetTransform().SetPosition(m_cameraAt);
    }
    m_framed = false;
  }
  if (m_hidBanner)
    if (auto* ads = hub_services::AdsController::instance()) ads->RequestBanner();
  m_hidBanner = false;
  if (BackgroundMussic)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->StopPlay();
  if (onLeft) onLeft();
}

void UIManager::FrameWorld() {
  engine::Camera* camera = engine::Camera::Main(GetEngine());
  if (!camera) return;
  if (!m_framed) {
    m_cameraSize = camera->OrthographicSize();
    m_cameraAt = camera->GetTransform().Position();
    m_framed = true;
  }
  // The field is laid out in interface units, a hundred to a world unit, over the whole screen.
  camera->SetOrthographicSize(GetEngine().GetViewport().ReferenceHeight() / 200.0f);
  camera->GetTransform().SetPosition({0, 0});
}

void UIManager::OnUpdate() {
  FitCanvas();  // a desktop window may be resized while the game is shown
  FrameWorld();
  resetRandomTim += GetEngine().GetTime().deltaTime;
  if (resetRandomTim >= 1) {
    resetRandomTim = 0;
    UpdateRandomState(GetEngine(), -1);
  }
}

void UIManager::restartScene() {
  engine::Engine& engine = GetEngine();
  std::string scene = engine.ActiveScene().Name();
  auto reload = [&engine, scene] { engine.LoadScene(scene); };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, reload);
  else
    reload();
}

void UIManager::ButtonVisible(engine::Object& button, bool visible) {
  if (auto* control = button.Get<engine::Button>()) control->SetInteractable(visible);
  float g = visible ? 1.0f : 0.5f;
  for (engine::Graphic* graphic : button.GetAllInChildren<engine::Graphic>(true))
    graphic->SetColor({g, g, g, 1});
}

}  // namespace ball_drop
