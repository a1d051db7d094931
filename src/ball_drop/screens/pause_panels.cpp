/*
 * Handles leaving, resuming or restarting a game, either from a pause or after a saved game has
 * been rebuilt. Both screens hide themselves through NextFunction and then call GamePanel, which
 * does the actual resuming or restarting. Each registers resume as its back handler while enabled
 * and gives the handle up when disabled. Most handlers drop taps while isEnd is set, which keeps a
 * switch under way from being started twice.
 */
#include "ball_drop/screens/pause_panels.h"

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/init_script.h"
#include "ball_drop/screens/bridge.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"

namespace ball_drop {
namespace {

// The pointer to member says which of UIManager's panels is wanted. The result is null if the
// manager or that panel is absent, so callers test it before switching.
engine::Object* Screen(engine::Ref<BasePanel> UIManager::*which) {
  UIManager* manager = UIManager::selfInstance();
  if (!manager) return nullptr;
  BasePanel* panel = (manager->*which).Get();
  return panel ? &panel->GetObject() : nullptr;
}

}  // namespace

void PausePanel::OnEnable() {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOff();
  BasePanel::OnEnable();
  if (switches) switches->Refresh();
  GamePanel* game = GamePanel::instance();
  GameUser& user = GameUser::Instance();
  // A best is saved at the pause only once the leaderboard has been opened this session or the
  // flag was set elsewhere; otherwise it waits for the result screen. PassPanel later compares the
  // final score with the value stored here.
  if (InitScript::isLoginGameCenter && game && game->targetScore > user.bestRecord) {
    user.bestRecord = game->targetScore;
    GameUser::Save();
    bridge::ReportScore(GetEngine(), user.bestRecord);
  }
  m_backHandle = JoinBack([this] { OnResume(); });
}

void PausePanel::OnDisable() {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOnn();
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void PausePanel::OnResume() {
  if (isEnd) return;
  PlayBtn();
  NextFunction([this] {
    GetObject().SetActive(false);
    // The false tells GamePanel that this resumes from a pause; ResumePanel passes true for a
    // rebuilt game.
    if (GamePanel* game = GamePanel::instance()) game->OnResume(false);
  });
}

void PausePanel::OnRestart() {
  PlayBtn();
  auto restart = [this] {
    // Tested when the step runs, since the ad call may run it some time after the tap.
    if (isEnd) return;
    NextFunction([this] {
      GetObject().SetActive(false);
      if (GamePanel* game = GamePanel::instance()) game->OnRestart();
    });
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, restart);
  else
    restart();
}

void PausePanel::endgamePause() {
  PlayBtn();
  // The game is left at once, as it stands: its snapshot was taken at the pause and brings it back.
  GetEngine().SetTimeScale(1);
  if (GamePanel* game = GamePanel::instance()) {
    // Set along with the engine's own time scale, so that the copy GamePanel keeps agrees with it.
    game->cacheTimeScale = 1;
    game->StopAllRoutines();
  }
  GetObject().SetActive(false);
  if (PausedPanel) PausedPanel->SetActive(false);
  // Asked for last and with an empty callback, because leaving the game does not wait for the ad.
  if (auto* ads = hub_services::AdsController::instance()) ads->ShowInterstitial(this, [] {});
}

void PausePanel::OnSetting() {
  if (isEnd) return;
  PlayBtn();
  // The settings replace this screen through NextPanel, whereas the guide below opens over it as a
  // popup.
  if (engine::Object* settings = Screen(&UIManager::settingPanel)) NextPanel(*settings);
}

void PausePanel::OnShare() {
  if (isEnd) return;
  PlayBtn();
  // The picture of the game as it stood when it was paused.
  bridge::Share(ScreenshotPath(GetEngine()));
}

void PausePanel::OnHowToPlay() {
  if (isEnd) return;
  PlayBtn();
  if (engine::Object* guide = Screen(&UIManager::howToPlayPanel)) OpenPopup(*guide);
}

void ResumePanel::OnEnable() {
  BasePanel::OnEnable();
  m_backHandle = JoinBack([this] { OnResume(); });
}

void ResumePanel::OnDisable() {
  LeaveBack(m_backHandle);
  BasePanel::OnDisable();
}

void ResumePanel::OnResume() {
  if (isEnd) return;
  PlayBtn();
  NextFunction([this] {
    GetObject().SetActive(false);
    if (GamePanel* game = GamePanel::instance()) game->OnResume(true);
  });
}

void ResumePanel::OnRestart() {
  if (isEnd) return;
  PlayBtn();
  NextFunction([this] {
    GetObject().SetActive(false);
    if (GamePanel* game = GamePanel::instance()) game->OnRestart();
  });
}

void ResumePanel::OnSetting() {
  if (isEnd) return;
  PlayBtn();
  if (engine::Object* settings = Screen(&UIManager::settingPanel)) NextPanel(*settings);
}

void ResumePanel::OnHowToPlay() {
  if (isEnd) return;
  PlayBtn();
  if (engine::Object* guide = Screen(&UIManager::howToPlayPanel)) OpenPopup(*guide);
}

void ResumePanel::OnRank() {
  if (isEnd) return;
  PlayBtn();
  InitScript::isLoginGameCenter = true;
  GamePanel* game = GamePanel::instance();
  GameUser& user = GameUser::Instance();
  // Unlike the pause screen, this raises the best without a condition on the flag, so the score
  // reported next includes the rebuilt game.
  if (game && game->targetScore > user.bestRecord) {
    user.bestRecord = game->targetScore;
    GameUser::Save();
  }
  bridge::ReportScore(GetEngine(), user.bestRecord);
  bridge::ShowLeaderboard(GetEngine());
}

}  // namespace ball_drop
