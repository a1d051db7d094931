/*
 * Runs the opening screen from consent to the first playable screen. Activation queues the
 * consent, sign-in and load steps; when the queue ends, the ship flies in and the layer is told
 * that it is ready. The layer requests the start through the GameStart message, which the subscene
 * hears only while m_hearing is joined. The start routine waits for m_loaded, set by the load
 * step, and m_starting admits one start per activation.
 */
#include "ricochet/screens/intro_subscene.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/text.h"
#include "framework/core/log.h"
#include "framework/core/template_library.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/tween/tweener.h"
#include "framework/ui/group_alpha.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/options.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/camera_zoom.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/common_intergration.h"
#include "ricochet/screens/infinite_scroll.h"
#include "ricochet/screens/main_scene.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

using Next = QIB::Sys::Sequencer::NextTriggerCallback;

void IntroSubscene::OnEnable() {
  Subscene::OnEnable();
  m_hearing.Join({{Message::GameStart, Ricochet::Bind(*this, &IntroSubscene::OnGameStart)}});
}

void IntroSubscene::OnDisable() {
  m_hearing.Leave();
  Subscene::OnDisable();
}

void IntroSubscene::OnActive(QIB::UI::ArgumentList arguments) {
  m_loaded = false;
  m_starting = false;
  // Joins if enabling has not done so yet. This and the two resets come before the base call, so a
  // GameStart sent during that call would be heard and would meet fresh flags.
  if (!m_hearing.Joined()) OnEnable();
  Subscene::OnActive(std::move(arguments));
  // A step that returns true lets the queue go on at once, while false holds it until next is
  // called. Here that happens when the popup reports back, after the consent has been stored.
  RegisterSequencer([](QIB::Sys::Sequencer&, const Next& next) {
    if (Options::TermsAndPrivacyAgreed() || !QIB::UI::UiManag::IsValidInstance()) return true;
    QIB::UI::UiManag::Instance()->Open("KRStipulation", {}, [next] {
      Options::SetTermsAndPrivacyAgreed(true);
      next();
    });
    return false;
  });
  // The later steps hold a reference instead of this, because they may run when the subscene no
  // longer exists.
  engine::Ref<IntroSubscene> self(this);
  RegisterSequencer([self](QIB::Sys::Sequencer&, const Next&) {
    IntroSubscene* live = self.Get();
    if (!Options::AudoSignIn() || !live || !live->Intergration()) return true;
    // The queue does not wait for the answer. A failed sign-in switches automatic sign-in off, so
    // this step is passed over until the option is set again.
    live->Intergration()->SignIn([](bool success) {
      QIB::Log::Info(std::string("Authenticate - ") + (success ? "Success" : "Failed"));
      Options::SetAudoSignIn(success);
    });
    return true;
  });
  // The flag is set only after Load returns, since GameStart takes it as leave to read the player
  // record.
  RegisterSequencer([self](QIB::Sys::Sequencer&, const Next&) {
    PlayerManager::Load();
    if (IntroSubscene* live = self.Get()) live->m_loaded = true;
    return true;
  });
}

void IntroSubscene::OnEndSequenceProcessor() {
  Subscene::OnEndSequenceProcessor();
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(false, false);
  StartRoutine(PresentShip());
}

// Brings in the ship over about three seconds. Without a record, launcher, ship table or anchor
// the ship is left out, but the waits and the ready call still happen.
engine::Routine IntroSubscene::PresentShip() {
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 5, 5, engine::Ease::Linear);
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->Speed(10, false);
  co_await engine::Seconds(1);
  Player::Launcher* launcher = PlayerManager::Record() ? PlayerManager::GetLauncher() : nullptr;
  Data::ShipTable* ships = Data::ShipTable::Instance();
  engine::Object* instance =
      launcher && launcher->Reference && ships ? ships->Instantiate(*launcher->Reference) : nullptr;
  if (instance && m_shipAnchor) {
    // The reference is kept so that OnInactive can hand the ship back to the pool.
    m_spaceShip = instance->Get<SpaceShip>();
    if (SpaceShip* ship = m_spaceShip.Get()) ship->Initialize(launcher->Reference);
    instance->SetParent(m_shipAnchor.Get());
    // Set after the parent, so the position is relative to the anchor: the ship starts 15 units
    // below it and rises to 0 within one second.
    instance->GetTransform().SetLocalPosition({0, -15});
    instance->GetTransform().SetLocalScale(1);
    engine::TweenLocalMoveY(*instance, {.to = 0.0f, .seconds = 1, .ease = engine::Ease::OutCubic});
  }
  // The ship's rise takes the first of these two seconds, so it rests for about one second before
  // the layer is told.
  co_await engine::Seconds(2);
  if (auto* intro = dynamic_cast<UIIntro*>(Hud())) intro->OnReadyToStart();
}

void IntroSubscene::OnGameStart() {
  if (m_starting) return;
  m_starting = true;
  StartRoutine(GameStart());
}

engine::Routine IntroSubscene::GameStart() {
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->Speed(10, true);
  co_await engine::Seconds(0.1f);
  // The choice reads the player record, which the load step makes.
  engine::Ref<IntroSubscene> self(this);
  // The wait also ends when the subscene is gone, as m_loaded could then never become true.
  auto loaded = [self] { return !self || self->m_loaded; };
  engine::Until waitForLoad(loaded);
  co_await waitForLoad;
  SubsceneManager* manager = Manager();
  if (!manager) co_return;
  // A last level of 0 or less leads straight into stage 1; from 1 on, the player goes to the
  // lobby.
  if (PlayerManager::GetLastLevel() <= 0) {
    StartFirstPlay();
  } else {
    manager->Activate("Lobby", 0.75f);
  }
}

// Records the tutorial as completed and saves before the stage is activated, so the stored mark
// does not depend on how that stage ends.
void IntroSubscene::StartFirstPlay() {
  PlayerManager::TutorialCompleted();
  PlayerManager::Save();
  if (SubsceneManager* manager = Manager()) manager->Activate("StagePlay", 0.75f, QIB::UI::MakeArguments(1, "Stage"));
}

// Undoes what the intro set up: the ship goes back to the pool, the camera zooms to its other
// setting and the scroll factor eases back to 1. The ship may be missing if the intro ended before
// it was made.
void IntroSubscene::OnInactive() {
  if (SpaceShip* ship = m_spaceShip.Get()) QIB::ObjectPoolManager::DestroyWithPool(&ship->GetObject());
  m_spaceShip = {};
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 7, 2, engine::Ease::Linear);
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->Speed(1, false);
  Subscene::OnInactive();
}

void UIIntro::OnCreate() {
  UILayer::OnCreate();
  if (m_startButton) m_startButton->SetActive(false);
}

void UIIntro::OnOpen() {
  UILayer::OnOpen();
  // Cleared first, because a layer opened again would otherwise take the request below for a
  // repeat and never broadcast.
  m_isStarted = false;
  OnStartRequest();
}

// Lets one request through per opening, as only OnOpen clears m_isStarted. The text fades out and
// doubles in size over the same half second, and the broadcast goes out without waiting for that,
// or even if there is no text.
void UIIntro::OnStartRequest() {
  if (m_isStarted) {
    QIB::Log::Trace("strated.........");
    return;
  }
  m_isStarted = true;
  if (engine::Object* text = m_startText.Get()) {
    // The idle animation stops so that the text can fly off.
    for (QIB::Tween::Tweener* tweener : text->GetAllInChildren<QIB::Tween::Tweener>(true))
      tweener->SetEnabled(false);
    if (auto* label = text->Get<engine::Text>())
      engine::Animate(QIB::UI::GraphicAlphaOf(*label), engine::TweenSpec<float>{.to = 0.0f, .seconds = 0.5f});
    engine::TweenScale(*text, {.to = 2.0f, .seconds = 0.5f});
  }
  EventMessenger::Broadcast(Message::GameStart);
}

void UIIntro::OnSetting() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("Setting");
}

// Shows the button and reverses the changes made by OnStartRequest: the idle animation restarts
// from its beginning, and alpha and scale return to 1.
void UIIntro::OnReadyToStart() {
  if (m_startButton) m_startButton->SetActive(true);
  engine::Object* text = m_startText.Get();
  if (!text) return;
  for (QIB::Tween::Tweener* tweener : text->GetAllInChildren<QIB::Tween::Tweener>(true)) {
    tweener->ResetToBeginning();
    tweener->SetEnabled(true);
  }
  if (auto* label = text->Get<engine::Text>()) label->SetAlpha(1);
  text->GetTransform().SetLocalScale(1);
}

}  // namespace Ricochet
