/*
 * Runs the home screen: its balance and score labels, its panels, and the timer of the wheel's
 * free turn. On creation the stored time of the last turn gives the time of the next; updates
 * compare that with the clock and raise _isFreeTurnAvailable once it has come. FortuneWheelManager
 * reads the flag and calls ResetReward as a spin starts, which stores a new time and drops the
 * flag. OnStart publishes the screen through Slot, which is where _instance() finds it. Labels
 * take their numbers from PlayerDataManager at each refresh.
 */
#include "home/home_manager.h"

#include <algorithm>

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "home/ball_selection.h"
#include "home/fortune_wheel.h"
#include "home/free_turn_timer.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/meta/daily_missions.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/small/share.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/stand_ins.h"

namespace home {

engine::Ref<HomeManager>& HomeManager::Slot() {
  static engine::Ref<HomeManager> live;
  return live;
}

HomeManager* HomeManager::_instance() {
  return Slot().Get();
}

// Stored turn times and the countdown both use this local time. Without a clock it stays at tick
// 0, so a countdown stands still.
engine::Ticks HomeManager::Now() const {
  platform::Clock* clock = GetEngine().GetServices().clock;
  return clock ? clock->LocalTicks() : 0;
}

void HomeManager::OnCreate() {
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  // A stored time that is not a tick count is as good as none: the interval starts again from now.
  if (!ParseLastTurn(prefs.GetString(kLastFreeTurn, ""))) prefs.SetString(kLastFreeTurn, std::to_string(Now()));
  SetNextFreeTime();
}

void HomeManager::SetNextFreeTime() {
  platform::LogDebug("Next free turn");
  _timerRemainingHours = TimerMaxHours;
  _timerRemainingMinutes = TimerMaxMinutes;
  _timerRemainingSeconds = TimerMaxSeconds;
  std::string stored = GetEngine().Preferences().GetString(kLastFreeTurn, std::to_string(Now()));
  engine::Ticks last = ParseLastTurn(stored).value_or(Now());
  // The interval counts from the last turn, not from the screen's opening, so time spent away
  // counts too: with a maximum of 2 hours and a turn at 10:00, the next is due at 12:00.
  _nextFreeTurnTime = last + TimerMaxHours * engine::kTicksPerHour + TimerMaxMinutes * engine::kTicksPerMinute +
                      TimerMaxSeconds * engine::kTicksPerSecond;
  // Dropped even when the time has already passed; UpdateFreeTurn raises it again on its next run
  // if so.
  _isFreeTurnAvailable = false;
}

void HomeManager::OnStart() {
  engine::Engine& engine = GetEngine();
  if (auto* ads = hub_services::AdsController::instance())
    ads->RequestBanner(platform::kStandardBanner, hub_services::AdsController::BannerPosition::Bottom);
  engine.SetTimeScale(1);
  engine.SetFrameCap(60);  // some games run at 30; the home screen's scrolling and count-ups want 60
  Slot() = engine::Ref<HomeManager>(*this);
  // OnUpdate compares against this frame to ignore a back key pressed as the screen starts.
  m_startFrame = engine.GetTime().frameCount;
  UpdateCoinData();
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(engine);
  // Runs once for a record: the flag set at the end keeps later starts from overwriting the play
  // date.
  if (record.DmFirsttime() == 0) {
    record.SetDaychange(1);
    record.SetPlaydate(hub_services::NowPlayDate(engine));
    record.SetDmFirsttime(1);
  }
  record.SetRatecounter(record.Ratecounter() + 1);
}

void HomeManager::UpdateCoinData() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  coinUpdate();
  if (txtdiamondamount) txtdiamondamount->SetText(std::to_string(record.Totaldiamond()));
  std::string rank = std::to_string(record.Rank());
  if (txtrankinfo) txtrankinfo->SetText(rank);
  if (txtDialogrank) txtDialogrank->SetText(rank);
  if (txthighscore) {
    // The duration is set before CountTo, so the count about to start is given this screen's
    // value.
    txthighscore->duration = duration;
    txthighscore->CountTo(record.Bestscore());
  }
  if (BallsHighscore) {
    BallsHighscore->duration = duration;
    BallsHighscore->CountTo(record.Ballshighscore());
  }
}

void HomeManager::coinUpdate() {
  if (txtcoinamount)
    txtcoinamount->SetText(std::to_string(hub_services::PlayerDataManager::inter(GetEngine()).Totalgold()));
}

void HomeManager::OnUpdate() {
  // The frame the screen started in may still carry a back key meant for the screen before.
  if (GetEngine().GetInput().BackPressed() && GetEngine().GetTime().frameCount != m_startFrame) OnBackKey();
  UpdateFreeTurn();
}

// One press acts on one thing, and the order of the branches decides which. Missions and the wheel
// are destroyed, as they are made anew for each opening; the other panels are hidden and kept.
// With none of them open, the key brings up the quit panel.
void HomeManager::OnBackKey() {
  engine::Engine& engine = GetEngine();
  // A panel under a hidden parent counts as closed, and so does an empty reference.
  auto shown = [](const engine::Ref<engine::Object>& panel) { return panel && panel->ActiveInHierarchy(); };
  // The rate panel opens over the settings: the key closes the one on top, not the one beneath it.
  bool rateOverSettings = shown(RateusPrefeb) && shown(SettingPrefeb) &&
                          RateusPrefeb->Parent() == SettingPrefeb->Parent() &&
                          RateusPrefeb->SiblingIndex() > SettingPrefeb->SiblingIndex();
  if (engine::Object* missions = engine.Find("DailyMission(Clone)")) {
    missions->Destroy();
  } else if (engine::Object* rank = engine.Find("RankPanel")) {
    rank->SetActive(false);
  } else if (engine::Object* wheel = engine.Find("Fortune Wheel Window(Clone)")) {
    // A turning wheel has spent its turn already; closing it now would lose the payout.
    auto* manager = wheel->Get<FortuneWheelManager>();
    // A turning wheel still uses up the press here, so it does not fall through to a panel beneath
    // or to the quit panel.
    if (!manager || !manager->_isStarted) wheel->Destroy();
  } else if (rateOverSettings) {
    // Without this case the next branch would win: with settings at sibling index 4 and rate at 5,
    // the key would close the settings under the rate panel.
    RateusPrefeb->SetActive(false);
  } else if (shown(SettingPrefeb)) {
    SettingPrefeb->SetActive(false);
  } else if (shown(ballselectionPanel)) {
    ballselectionPanel->SetActive(false);
  } else if (shown(RateusPrefeb)) {
    RateusPrefeb->SetActive(false);
  } else if (shown(QuitPrefeb)) {
    QuitPrefeb->SetActive(false);
  } else {
    platform::LogDebug("---");
    // Over whatever is open that the back key leaves be (quests, the shop, a notice): seen at once.
    if (QuitPrefeb) QuitPrefeb->SetAsLastSibling();
    if (QuitPrefeb) QuitPrefeb->SetActive(true);
  }
}

void HomeManager::UpdateFreeTurn() {
  if (_isFreeTurnAvailable) {
    if (Notification) Notification->SetActive(true);
    if (RewardTime) RewardTime->SetText("Claim Reward!");
    // Once raised, the flag holds until SetNextFreeTime runs, so setting the clock back does not
    // take a ready turn away.
    return;
  }
  engine::Ticks remaining = _nextFreeTurnTime - Now();
  // With 3,725 seconds left the parts are 1, 2 and 5, and the label reads 01:02:05.
  SpanParts parts = PartsOf(remaining);
  _timerRemainingHours = parts.hours;
  _timerRemainingMinutes = parts.minutes;
  _timerRemainingSeconds = parts.seconds;
  if (FreeTurnDue(remaining)) {
    if (Notification) Notification->SetActive(true);
    if (RewardTime) RewardTime->SetText("Claim Reward!");
    _isFreeTurnAvailable = true;
  } else {
    if (Notification) Notification->SetActive(false);
    // The wheel window copies this label's text into its own waiting line, so the wording here
    // shows there too.
    if (RewardTime) RewardTime->SetText(CountdownText(remaining));
  }
}

// Called as the spin starts, before the payout. The new time must be stored before SetNextFreeTime
// reads it back; the other way round, the old time would still be due and the turn would be ready
// again at the next update.
void HomeManager::ResetReward() {
  GetEngine().Preferences().SetString(kLastFreeTurn, std::to_string(Now()));
  if (Notification) Notification->SetActive(false);
  // Refreshes just the coin and diamond labels, since UpdateCoinData would also call CountTo on
  // the best scores.
  coinUpdate();
  if (txtdiamondamount)
    txtdiamondamount->SetText(std::to_string(hub_services::PlayerDataManager::inter(GetEngine()).Totaldiamond()));
  SetNextFreeTime();
}

void HomeManager::Play() {
  hub_services::ClickSound();
  GetEngine().LoadScene("Game");
}

void HomeManager::BallsPlay() {
  GetEngine().LoadScene(3);
}

void HomeManager::PlayScene(const char* scene) {
  hub_services::ClickSound();
  GetEngine().LoadScene(scene);
}

// Makes a new copy of the template under the main canvas at each call, and puts it last among its
// siblings so that it lies on top. A null template gives the click and nothing more.
void HomeManager::OpenPanel(const engine::Template* panel) {
  hub_services::ClickSound();
  if (!panel) return;
  engine::Object& made = GetEngine().Instantiate(*panel, GetEngine().FindWithTag("MainCanvas"));
  made.SetAsLastSibling();
}

// Shows the rate panel inside the game; Rateus, which differs only in case, opens the store page.
void HomeManager::RateUs() {
  if (!RateusPrefeb) return;
  RateusPrefeb->SetAsLastSibling();  // over the settings panel that asked for it
  RateusPrefeb->SetActive(true);
}

void HomeManager::ShowRewared() {
  auto* ads = hub_services::AdsController::instance();
  if (!ads) return;
  engine::Engine& engine = GetEngine();
  // Read before the show call, which may itself change whether a video is ready.
  bool ready = ads->IsRewardedReady();
  // Paid here, so the free coins come whether or not the skin panel was ever opened.
  ads->ShowRewardBasedVideo(*this, [&engine] { PayFreeCoins(engine); });
  // With no video the press only asks for the next one; the notice says so rather than leave it dead.
  if (!ready && noVideo) {
    noVideo->SetAsLastSibling();
    noVideo->SetActive(true);
    StartRoutine(HideNoVideo());
  }
}

engine::Routine HomeManager::HideNoVideo() {
  co_await engine::RealSeconds(noVideoSeconds);
  // Checked again because the notice may have gone during the wait.
  if (noVideo) noVideo->SetActive(false);
}

void HomeManager::ShowSetting() {
  hub_services::ClickSound();
  if (!SettingPrefeb) return;
  SettingPrefeb->SetAsLastSibling();
  if (SettingPrefeb->ActiveSelf()) SettingPrefeb->SetActive(false);  // shown again: it refreshes as it opens
  SettingPrefeb->SetActive(true);
}

void HomeManager::ShowBallSelection() {
  hub_services::ClickSound();
  if (!ballselectionPanel) return;
  ballselectionPanel->SetAsLastSibling();
  // Off and on again, as in ShowSetting, so that a panel already open goes through its opening
  // once more.
  if (ballselectionPanel->ActiveSelf()) ballselectionPanel->SetActive(false);
  ballselectionPanel->SetActive(true);
}

void HomeManager::ShowRank() {
  hub_services::ClickSound();
  if (!RankPanel) return;
  RankPanel->SetAsLastSibling();
  if (RankPanel->ActiveSelf()) RankPanel->SetActive(false);
  RankPanel->SetActive(true);
}

void HomeManager::Leaderbord() {
  hub_services::ClickSound();
}

void HomeManager::Achievement() {
  hub_services::ClickSound();
}

void HomeManager::DisplayQuit() {
  Invoke(
      [this] {
        // Checked when the delay ends rather than at the press, as the panel may have gone by
        // then.
        if (!QuitPrefeb) return;
        QuitPrefeb->SetAsLastSibling();
        QuitPrefeb->SetActive(true);
      },
      0.3f);
}

void HomeManager::ShareUs() {
  // The delayed call captures the engine, not this screen, as it needs nothing from the screen.
  engine::Engine& engine = GetEngine();
  Invoke([&engine] { hub_services::ShareIntent::shareApp(engine); }, 0.2f);
}

void HomeManager::Rateus() {
  engine::Engine& engine = GetEngine();
  Invoke([&engine] { hub_services::OpenStorePage(engine); }, 0.2f);
}

void HomeManager::DisplayRate() {
  Invoke(
      [this] {
        if (!RateusPrefeb) return;
        RateusPrefeb->SetAsLastSibling();
        RateusPrefeb->SetActive(true);
      },
      0.3f);
}

// Can show the badge but does not hide it; hiding is left to UpdateFreeTurn and ResetReward.
void HomeManager::ShowTurnButtons() {
  if (_isFreeTurnAvailable && Notification) Notification->SetActive(true);
}

void HomeManager::OnLocalUserScoreLoaded(long score) {
  hub_services::PlayerDataManager* record = hub_services::PlayerDataManager::Instance(GetEngine());
  // The stored rank does not go down here: with 40 stored, a score of 40 is ignored and 55 is
  // taken.
  if (!record || score <= record->Rank()) return;
  // Capped while still a long, so the cast to int cannot overflow: 2,500,000 is stored as
  // 1,000,000.
  record->SetRank(static_cast<int>(std::min<long>(score, 1'000'000)));
  UpdateCoinData();
}

void HomeManager::RefreshQuest() {
  engine::Engine& engine = GetEngine();
  // The old panel is removed first, or the new one would lie over it. With none open, a new one is
  // still made.
  if (engine::Object* old = engine.Find("Quest(Clone)")) old->Destroy();
  if (questPrefeb) engine.Instantiate(*questPrefeb, engine.FindWithTag("MainCanvas")).SetAsLastSibling();
  UpdateCoinData();
}

void HomeManager::HideLoading() {
  // Finds the panel by the name its copy carries, so renaming the loading template would leave the
  // panel up.
  if (engine::Object* loading = GetEngine().Find("Loading(Clone)")) loading->Destroy();
}

void HomeManager::ShowLoading() {
  if (!DataLoaderScreen) return;
  GetEngine().Instantiate(*DataLoaderScreen, GetEngine().FindWithTag("MainCanvas")).SetAsLastSibling();
}

}  // namespace home
