/*
 * Runs the lobby between rounds: the subscene prepares the view and queues the day's reward, then,
 * once its sequence has ended, offers to resume a stored classic game. The screen reads coins,
 * stages and daily marks from the player record and refreshes them on opening, on messages and
 * when a layer it opened calls back. Each play button hands a stage number and a mode name to the
 * subscene manager, which changes to the round. Many steps first check that a manager or the
 * player record exists, and callbacks that may come late hold references instead of bare pointers.
 */
#include "ricochet/screens/lobby_subscene.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/tables/text_table.h"
#include "framework/tween/tweener.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/number.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/camera_zoom.h"
#include "ricochet/screens/infinite_scroll.h"
#include "ricochet/screens/main_scene.h"
#include "ricochet/screens/stage_list.h"
#include "ricochet/screens/subscene_manager.h"

namespace Ricochet {

using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;

void LobbySubscene::OnActive(QIB::UI::ArgumentList arguments) {
  Subscene::OnActive(std::move(arguments));
  // Returning true lets the sequence go on at once, as there is nothing to wait for. Returning
  // false holds it until the callback given to Open calls next(), so each path through that
  // callback must end in that call.
  RegisterSequencer([](QIB::Sys::Sequencer&, const QIB::Sys::Sequencer::NextTriggerCallback& next) {
    if (!PlayerManager::Record() || !PlayerManager::IsNewDailyCheck() || !QIB::UI::UiManag::IsValidInstance())
      return true;
    QIB::UI::UiManag::Instance()->Open("DailyReward", {}, [next] {
      // Attendance is counted before the save so that the same save keeps it.
      if (AchievementsManager::IsValidInstance())
        AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::ATTENDANCE, 1);
      PlayerManager::Save();
      // The lobby screen is looked up afresh, since it may not exist when the callback runs.
      if (QIB::UI::UiManag::IsValidInstance())
        if (auto* lobby = QIB::UI::UiManag::Instance()->Find<UILobby>("Lobby")) lobby->UpdateDailyRewardStatus();
      next();
    });
    return false;
  });
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 7, 0.5f, engine::Ease::OutQuad);
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->Speed(1, false);
}

void LobbySubscene::OnEndSequenceProcessor() {
  Subscene::OnEndSequenceProcessor();
  if (!Marmote::MereJoy::Tessel::Level::HasSavedLevel()) return;
  // The answer may come after the manager is gone, so the box holds a reference and checks it
  // before use.
  engine::Ref<SubsceneManager> manager(Manager());
  // "no" discards the stored level, so the question does not return for it; "yes" leaves it stored
  // and goes to the classic mode.
  QIB::UI::UiManag::MessageBox(
      "noti", "continue_classic_mode_guide", [] { Marmote::MereJoy::Tessel::Level::ClearSavedLevel(); }, "no",
      [manager] {
        if (SubsceneManager* live = manager.Get())
          live->Activate("ClassicPlay", 0.5f, QIB::UI::MakeArguments(1, "Classic"));
      },
      "yes");
}

std::int32_t UILobby::NextStage() {
  std::int32_t highest = LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(Mode::Stage) : 1;
  std::int32_t last = PlayerManager::Record() ? PlayerManager::GetLastLevel() : 0;
  // With 50 stages and 12 as the last cleared, this gives 13; with 50 cleared it stays at 50.
  // Without a record the last level counts as 0, which gives 1, and the outer max keeps the result
  // at 1 even for an empty catalogue.
  return std::max(1, std::min(highest, last + 1));
}

void UILobby::OnCreate() {
  UILayer::OnCreate();
  if (auto* ads = hub_services::AdsController::instance())
    ads->RequestBanner(hub_services::AdsController::BannerPosition::Bottom);
  if (StageListAdapter* map = m_stageListAdapter.Get()) {
    // The map keeps this callback, so it holds a reference and does nothing once the screen is
    // gone.
    engine::Ref<UILobby> self(this);
    map->OnSelectCallback = [self](std::int32_t level) {
      if (UILobby* live = self.Get()) live->OnPlay(level);
    };
  }
}

void UILobby::OnEnable() {
  UILayer::OnEnable();
  // The first enabling only sets the flag; the list is updated from the second one on, when the
  // player comes back to the lobby.
  if (m_seenOnce && m_stageListAdapter) m_stageListAdapter->UpdateList();
  m_seenOnce = true;
}

void UILobby::OnOpen() {
  UILayer::OnOpen();
  m_hearing.Join({{Message::LanguageChanged, Ricochet::Bind(*this, &UILobby::OnLanguageChanged)},
                  {Message::UpdateAssets, Ricochet::Bind(*this, &UILobby::UpdateAssetInfo)}});
  // The messages report later changes only, so the first values are filled in by hand here.
  UpdateAssetInfo();
  OnLanguageChanged();
  UpdateRouletteStatus();
  UpdateDailyRewardStatus();
  // The hangar mark is worked out only on opening; neither message updates it. The launcher
  // queries run only when there is a record.
  if (m_hangarIndicator)
    m_hangarIndicator->SetActive(PlayerManager::Record() &&
                                 (PlayerManager::HasUpgradebleLauncher() || PlayerManager::HasBuildableLauncher()));
}

void UILobby::OnClose() {
  m_hearing.Leave();
  UILayer::OnClose();
}

void UILobby::UpdateAssetInfo() {
  if (m_gamePointsText) m_gamePointsText->SetText(hub_services::look::Number(PlayerManager::GamePoints()));
}

void UILobby::OnLanguageChanged() {
  if (m_latestLevelText)
    m_latestLevelText->SetText(QIB::Table::TextTable::FormattedLocalize("stage_formated", NextStage()));
}

void UILobby::OnPlay() {
  if (SubsceneManager::IsValidInstance())
    SubsceneManager::Instance()->Activate("StagePlay", 0.5f, QIB::UI::MakeArguments(NextStage(), "Stage"));
}

void UILobby::OnPlay(std::int32_t level) {
  // The level chosen on the map is passed on as it is, without the limits of NextStage().
  if (SubsceneManager::IsValidInstance())
    SubsceneManager::Instance()->Activate("StagePlay", 0.3f, QIB::UI::MakeArguments(level, "Stage"));
}

void UILobby::OnClassicModePlay() {
  // The same arguments as the "yes" answer of the resume box, so a change to one belongs in the
  // other too.
  if (SubsceneManager::IsValidInstance())
    SubsceneManager::Instance()->Activate("ClassicPlay", 0.5f, QIB::UI::MakeArguments(1, "Classic"));
}

void UILobby::On100BallModePlay() {
  if (SubsceneManager::IsValidInstance())
    SubsceneManager::Instance()->Activate("100BallPlay", 0.5f, QIB::UI::MakeArguments(1, "Ball100"));
}

void UILobby::OnShare() {
  if (MainScene* main = MainScene::Instance())
    main->ShareApplication(QIB::Table::TextTable::Localize("share_subject"),
                           QIB::Table::TextTable::Localize("share_text") + "\n");
  // ShareApplication returns no result, so the press itself is what counts as a share.
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::SHARE, 1);
  // A share's count is kept at once, not at the next round's end.
  PlayerManager::Save();
}

void UILobby::OnRoulette() {
  if (!QIB::UI::UiManag::IsValidInstance()) return;
  engine::Ref<UILobby> self(this);
  QIB::UI::UiManag::Instance()->Open("Roulette", {}, [self] {
    // The free spin may have been used in the meantime, so the button is brought up to date.
    if (UILobby* live = self.Get()) live->UpdateRouletteStatus();
  });
}

void UILobby::UpdateRouletteStatus() {
  // Compares days for equality, not elapsed time: a spin late in the evening is due again as soon
  // as Today() changes. Without a record no spin is due.
  bool due = PlayerManager::Record() && PlayerManager::Today() != PlayerManager::DailySpinDay();
  if (QIB::Tween::Tweener* tween = m_rouletteTweener.Get()) {
    // A tween that is already running is left alone, so a refresh does not restart the movement.
    if (due && !tween->Enabled()) tween->PlayForward();
    if (!due) {
      // Reset before disabling, so that the button rests in its starting pose and not halfway
      // through a movement.
      tween->ResetToBeginning();
      tween->SetEnabled(false);
    }
  }
  if (m_rouletteIndicator) m_rouletteIndicator->SetActive(due);
}

void UILobby::UpdateDailyRewardStatus() {
  // Without a record the mark keeps its present state, unlike the roulette's, which is switched
  // off.
  if (!m_dailyRewardIndicator || !PlayerManager::Record()) return;
  // The mark says the day's reward waits, or, once that is claimed, the day's bonus on the same layer.
  m_dailyRewardIndicator->SetActive(PlayerManager::IsNewDailyCheck() ||
                                    PlayerManager::Today() != PlayerManager::AdRewardDays());
}

void UILobby::backToMain() {
  // The panel's first child is what gets shown, so the quit dialog must stay the first child in
  // the scene.
  if (engine::Object* panel = GetEngine().Find("QuitPanel"); panel && panel->ChildCount() > 0)
    panel->Child(0).SetActive(true);
}

}  // namespace Ricochet
