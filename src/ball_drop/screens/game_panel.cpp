/*
 * Drives the menu and the play display on one object: OnEnable lays out the menu, StartPlay swaps
 * it for the play controls, and GameFinish leads on to the pass screen. The score moves in two
 * steps, AddScore raising targetScore and OnUpdate rolling nowScore towards it. isEnd keeps the
 * button handlers out while a popup, a video or a switch is under way, and cacheTimeScale
 * remembers the speed to return to after time was stopped. StartPlay reloads score, time and video
 * counts from GameUser, overwriting what the members held.
 */
#include "ball_drop/screens/game_panel.h"

#include <cmath>
#include <filesystem>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/init_script.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/bridge.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/text.h"

namespace ball_drop {
namespace {

engine::Ref<GamePanel>& Slot() {
  static engine::Ref<GamePanel> live;
  return live;
}

// An unset reference is skipped, so ShowMenu and StartPlay can walk their lists even when a layout
// lacks some of the objects.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::Object>& object) {
  return object && object->ActiveSelf();
}

// "+n" on an offer, and the word beside it in the number that matches.
void ShowBallCount(engine::Text& count, int n) {
  count.SetText("+" + std::to_string(n));
  // The word is found by name, two levels above the count: an offer called "daily" would need a
  // child called "dailyBalls". If any link is missing, only the number changes.
  engine::Object* offer = count.GetObject().Parent() ? count.GetObject().Parent()->Parent() : nullptr;
  engine::Object* unit = offer ? offer->FindChild(offer->Name() + "Balls") : nullptr;
  if (auto* word = unit ? unit->Get<engine::Text>() : nullptr) word->SetText(n == 1 ? "ball" : "balls");
}

constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

}  // namespace

GamePanel* GamePanel::instance() {
  return Slot().Get();
}

std::string ScreenshotPath(engine::Engine& engine) {
  const std::string& folder = engine.GetServices().dataFolder;
  return folder.empty() ? std::string() : utils::GetWritablePath(folder, "") + "/share.png";
}

bool SaveScreenshot(engine::Engine& engine) {
  std::string path = ScreenshotPath(engine);
  if (path.empty()) return false;
  try {
    // A capture that fails leaves no older picture behind to be shared as this one.
    std::filesystem::path file(path);
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);
    platform::Image image = engine.Renderer().ReadPixels();
    return platform::WritePng(image, path);
  } catch (const std::exception&) {
    return false;  // a capture that fails never holds up the game
  }
}

// The text doubles as a key: OnEnable compares it with the stored dateStr to tell whether the
// daily bonus was taken, so a change of pattern would offer the bonus again. Months count from 1,
// hence the minus one; weekdays index the table directly. Without a clock the date is that of tick
// 0.
std::string GamePanel::Today() const {
  platform::Clock* clock = GetEngine().GetServices().clock;
  engine::Ticks now = clock ? clock->UtcTicks() : 0;
  engine::CivilTime day = engine::FromTicks(now);
  return engine::Format("{0}, {1} {2}, {3}", kDays[static_cast<int>(engine::DayOfWeek(now))], kMonths[day.month - 1],
                        day.day, day.year);
}

bool GamePanel::VideoReady() const {
  auto* ads = hub_services::AdsController::instance();
  return ads && ads->IsRewardedReady();
}

void GamePanel::OnCreate() {
  BasePanel::OnCreate();
  Slot() = engine::Ref<GamePanel>(*this);
}

// Shows the whole menu, offers included. OnEnable calls it first and then hides the offers that do
// not apply.
void GamePanel::ShowMenu() {
  cacheTimeScale = 1;
  GetEngine().SetTimeScale(1);
  for (auto* shown : {&logoGo, &settingGo, &howToPlayGo, &timeGo, &bestscore, &bottomGo, &guideGo, &dailyGo,
                      &startVideoGo, &skinGo, &recordsGo, &homeGo})
    Show(*shown, true);
  if (labBest) labBest->GetObject().SetActive(true);
  Show(pauseGo, false);
  if (labNow) labNow->GetObject().SetActive(false);
}

void GamePanel::OnEnable() {
  Slot() = engine::Ref<GamePanel>(*this);
  ShowMenu();
  BasePanel::OnEnable();
  Show(gameVideoGo, false);
  if (field) field->GameInit();
  // The handle is given back in OnDisable, so the back key reaches OnPause only while this panel
  // is enabled.
  m_backHandle = JoinBack([this] { OnPause(); });
  isRunStartVideo = false;
  gameVideoTimes = 0;
  nowScore = targetScore = 0;
  costTim = 0;
  Show(timeGo, false);
  isStartVideo = isGameVideo = false;
  GameUser& user = GameUser::Instance();
  if (user.dateStr != Today()) {
    // The bonus grows with keepPlayTims and stops at three: 2 gives 2 balls, 7 gives 3.
    dailyAddNum = std::min(user.keepPlayTims, 3);
    if (labDailyAdd) ShowBallCount(*labDailyAdd, dailyAddNum);
  } else {
    Show(dailyGo, false);
  }
  // Decided after dailyGo is settled above, because the video offer gives way to the daily one.
  Show(startVideoGo, !user.lastFirstExtraBalls && !Shown(dailyGo) && VideoReady());
  if (labStartVideo) labStartVideo->SetText("+2");
  if (labBest) labBest->SetText(user.bestRecord <= 0 ? "" : engine::Format("{0:N0}", user.bestRecord));
  Show(fastGo, false);
  ShowLabels();
  // A game left midway comes back where it was: offer to play it on or start afresh.
  if (field && field->rebuilt)
    if (UIManager* manager = UIManager::selfInstance(); manager && manager->resumePanel)
      OpenPopup(manager->resumePanel->GetObject());
}

void GamePanel::OnDisable() {
  LeaveBack(m_backHandle);
  if (m_toPass) StopRoutine(m_toPass), m_toPass = 0;
  BasePanel::OnDisable();
}

void GamePanel::OnAfterAnimIn() {
  GameUser& user = GameUser::Instance();
  if (user.guideStep <= 0) {
    user.guideStep += 1;
    GameUser::Save();
  }
  // firstIn is a plain member, so the reminder is asked for once in the life of this panel,
  // however often it is shown again.
  if (!firstIn) return;
  firstIn = false;
  // Only a phone that refused the permission is not asked again; this build runs on none.
  bridge::DailyReminder(bridge::ReminderText(user.keepPlayTims, GetEngine().GetRandom().Range(0, 3)));
}

void GamePanel::ShowLabels() {
  if (labNow) labNow->SetText(engine::Format("{0:N0}", nowScore));
  if (labCostTim) labCostTim->SetText(ClockText(costTim));
}

void GamePanel::OnUpdate() {
  const engine::Time& time = GetEngine().GetTime();
  if (field && field->status == Game::PLAYSTATUS::RUN) {
    // Unscaled time keeps the clock in real seconds during fast-forward. A pause adds nothing, as
    // OnPause has moved the status away from RUN.
    costTim += time.unscaledDeltaTime;
    if (labCostTim) labCostTim->SetText(ClockText(costTim));
    if (Shown(gameVideoGo)) {
      if (labGameVideo) labGameVideo->SetText("+2");
      // This one counts game time: at speed 5 the 30 are used up in 6 real seconds.
      shakeGameVideo += time.deltaTime;
      if (shakeGameVideo >= 30) Show(gameVideoGo, false);
    }
  }
  // On the menu, with neither offer up, the video offer comes back after one second of game time.
  // isStartVideo holds it off while a video is running.
  if (!Shown(startVideoGo) && !Shown(dailyGo) && Shown(guideGo) && !isStartVideo) {
    checkStartVideoCount += time.deltaTime;
    if (checkStartVideoCount >= 1) {
      checkStartVideoCount = 0;
      // Not tested for a ready video: a press with none only takes the offer away.
      if (!GameUser::Instance().lastFirstExtraBalls) Show(startVideoGo, true);
    }
  }
  if (Shown(startVideoGo) && labStartVideo) labStartVideo->SetText("+2");
  if (nowScore != targetScore) {
    // Each frame covers a tenth of the gap, cut to a whole number: from 0 towards 100 the display
    // reads 10, 19, 27. A gap under 20 gives a step of at most 1 and jumps to the target; without
    // the jump, a gap under 10 would give a step of 0 and never close.
    auto step = static_cast<std::int64_t>(static_cast<double>(targetScore - nowScore) * 0.1);
    nowScore = std::llabs(step) <= 1 ? targetScore : nowScore + step;
    if (labNow) labNow->SetText(engine::Format("{0:N0}", nowScore));
  }
  if (Shown(guideGo) && otherGameIndex == -1) {
    // Finding -1 among the clicks moves the index to -2, which also ends this search in later
    // frames.
    const auto& clicks = GameUser::Instance().otherGamesClick;
    if (std::find(clicks.begin(), clicks.end(), -1) != clicks.end()) otherGameIndex = -2;
  }
}

void GamePanel::OnTouchStart() {
  if (isEnd) return;
  StartPlay();
  if (field && field->touchBase) field->touchBase->touchStarted = true;
}

// Starts a new game or takes up the stored one. OnGameVideo and OnResume come through here as
// well, so a value meant to last must be set after this call or already be in GameUser.
void GamePanel::StartPlay() {
  for (auto* hidden :
       {&bottomGo, &guideGo, &logoGo, &settingGo, &howToPlayGo, &dailyGo, &startVideoGo, &skinGo, &recordsGo, &homeGo})
    Show(*hidden, false);
  if (labNow) labNow->GetObject().SetActive(true);
  for (auto* shown : {&timeGo, &pauseGo})
    Show(*shown, true);
  Show(bestscore, true);
  if (labBest) labBest->GetObject().SetActive(true);
  checkStartVideoCount = 0;
  GameUser& user = GameUser::Instance();
  if (user.HasLastGame()) {
    // Both scores are set together, so a stored score appears at once instead of rolling up from
    // zero.
    targetScore = nowScore = user.lastRecord;
    isRunStartVideo = user.lastFirstExtraBalls;
    gameVideoTimes = user.lastGameExtraBallsTimes;
  } else {
    targetScore = nowScore = 0;
    isRunStartVideo = false;
    gameVideoTimes = 0;
  }
  costTim = user.lastTime;
  ShowLabels();
  if (field) field->GameStart();
}

void GamePanel::OnDailyAdd() {
  if (isEnd) return;
  PlayBtn();
  Show(dailyGo, false);
  GameUser& user = GameUser::Instance();
  // Storing today's date is what keeps the offer hidden until the UTC day changes; the raised
  // keepPlayTims sets the size of the next bonus.
  user.dateStr = Today();
  user.keepPlayTims += 1;
  if (field) {
    field->ForceAddDot(dailyAddNum, 0);
    field->SaveGame();
  }
  dailyAddNum = 0;
  // The video brings two balls, so it is offered only below the limit less two: with a limit of
  // 60, 57 balls still show it and 58 do not.
  if (VideoReady() && field && field->controlBalls < field->AllBallLimit - 2) Show(startVideoGo, true);
}

void GamePanel::OnStartVideo() {
  if (isEnd) return;
  PlayBtn();
  Show(startVideoGo, false);
  auto* ads = hub_services::AdsController::instance();
  if (!ads || !ads->IsRewardedReady()) return;
  // Set before the video is requested, and cleared by both callbacks, so OnUpdate does not bring
  // the offer back meanwhile.
  isStartVideo = true;
  ads->ShowRewardBasedVideo(
      *this,
      [this] {
        if (field) field->ForceAddDot(2, 0);
        isStartVideo = false;
        // Set before SaveGame, since the field can ask for this flag through RunStartVideo.
        isRunStartVideo = true;
        if (field) field->SaveGame();
      },
      [this] { isStartVideo = false; });
}

void GamePanel::OnGameVideo() {
  if (isEnd) return;
  PlayBtn();
  Show(gameVideoGo, false);
  auto* ads = hub_services::AdsController::instance();
  if (!ads || !ads->IsRewardedReady() || !field) return;
  // From here until the video ends play is frozen: isEnd turns the handlers away, time stands
  // still, and a status other than RUN stops the play clock.
  isEnd = true;
  field->SaveGame();
  GetEngine().SetTimeScale(0);
  field->status = Game::PLAYSTATUS::STOP;
  isGameVideo = true;
  // Shared by both outcomes. Speed, buttons and play come back either way; the balls and the count
  // follow only a reward.
  auto ended = [this](bool rewarded) {
    GetEngine().SetTimeScale(cacheTimeScale);
    isEnd = false;
    StartPlay();
    androidNoPauseThisTime = true;
    if (!rewarded) return;
    if (field) field->ForceAddDot(2, 0);
    // Has to follow StartPlay, which sets gameVideoTimes from the stored game and would wipe out
    // an earlier increase.
    gameVideoTimes += 1;
    isGameVideo = false;
    if (field) field->SaveGame();
  };
  ads->ShowRewardBasedVideo(
      *this, [ended] { ended(true); }, [ended] { ended(false); });
}

void GamePanel::OnFast() {
  if (isEnd) return;
  Show(fastGo, false);
  // Remembered as well as applied, so a pause or a video during fast-forward returns to speed 5.
  cacheTimeScale = 5;
  GetEngine().SetTimeScale(5);
}

void GamePanel::OnStopFast() {
  Show(fastGo, false);
  // The remembered speed is reset too; left at 5, the next resume would bring fast-forward back.
  cacheTimeScale = 1;
  GetEngine().SetTimeScale(1);
}

void GamePanel::ShowFast() {
  Show(fastGo, true);
}

void GamePanel::OnOtherGames() {
  if (isEnd) return;
  PlayBtn();
  GameUser::Instance().otherGamesClick.push_back(otherGameIndex);
  otherGameIndex = -2;
}

void GamePanel::OnPause() {
  // Back key, pause button and application pause all meet here. On the menu, or with a pause
  // already under way, the call does nothing.
  if (!field || field->status != Game::PLAYSTATUS::RUN || isEnd) return;
  isEnd = true;
  field->SaveGame();
  GetEngine().SetTimeScale(0);
  PlayBtn();
  field->status = Game::PLAYSTATUS::STOP;
  bridge::Event("pause_score", targetScore);
  StartRoutine(GoToPausePanel());
}

engine::Routine GamePanel::GoToPausePanel() {
  // Game time is stopped by now, so a wait in game seconds would not end. The frame is captured
  // before the pause panel is activated, which keeps that panel out of the picture.
  co_await engine::RealSeconds(0.1f);
  SaveScreenshot(GetEngine());
  co_await engine::RealSeconds(0.1f);
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->pausePanel) {
    manager->prePanel = engine::Ref<BasePanel>(*this);
    manager->pausePanel->GetObject().SetActive(true);
  }
}

void GamePanel::OnApplicationPause(bool paused) {
  if (!paused) return;
  androidNoPauseThisTime = false;
  if (field && field->status == Game::PLAYSTATUS::RUN) OnPause();
}

// OpenPopup sets isEnd, so a second press is ignored. With no settings panel the click still
// sounds, but the screen stays free for other buttons.
void GamePanel::OnSetting() {
  if (isEnd) return;
  PlayBtn();
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->settingPanel)
    OpenPopup(manager->settingPanel->GetObject());
}

void GamePanel::OnSkin() {
  if (isEnd) return;
  PlayBtn();
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->skinsPanel)
    OpenPopup(manager->skinsPanel->GetObject());
}

void GamePanel::OnHowToPlay() {
  if (isEnd) return;
  PlayBtn();
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->howToPlayPanel)
    OpenPopup(manager->howToPlayPanel->GetObject());
}

void GamePanel::OnRecords() {
  if (isEnd) return;
  PlayBtn();
  // The records button also shows the history.
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->historyPanel)
    OpenPopup(manager->historyPanel->GetObject());
}

void GamePanel::OnHome() {
  if (isEnd) return;
  PlayBtn();
  // Hides the whole manager object at once, without a switch or an out-animation.
  if (UIManager* manager = UIManager::selfInstance()) manager->GetObject().SetActive(false);
}

void GamePanel::GameFinish() {
  bridge::Event("end_score", targetScore);
  isEnd = true;
  cacheTimeScale = 1;
  // Normal speed comes before the wait in ToPassPanel: at speed 5 its half second of game time
  // would pass in a tenth of a real second.
  GetEngine().SetTimeScale(1);
  if (m_toPass) StopRoutine(m_toPass);
  m_toPass = StartRoutine(ToPassPanel());
}

engine::Routine GamePanel::ToPassPanel() {
  co_await engine::Seconds(0.5f);
  // Cleared before NextPanel, which may hide this panel at once; OnDisable would then stop the
  // routine that is still running.
  m_toPass = 0;
  // NextPanel returns at once while isEnd is set, so the latch GameFinish took must be released
  // first.
  isEnd = false;
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->passPanel)
    NextPanel(manager->passPanel->GetObject());
}

// With isResume true only the speed and the buttons come back. With false, StartPlay also reloads
// the stored values and calls GameStart.
void GamePanel::OnResume(bool isResume) {
  GetEngine().SetTimeScale(cacheTimeScale);
  isEnd = false;
  if (!isResume) StartPlay();
}

void GamePanel::OnRestart() {
  isEnd = false;
  cacheTimeScale = 1;
  GetEngine().SetTimeScale(1);
  isRunStartVideo = false;
  gameVideoTimes = 0;
  nowScore = targetScore = 0;
  costTim = 0;
  GameUser& user = GameUser::Instance();
  user.ClearLastGameData();
  GameUser::Save();
  // Switching the object off and on runs OnDisable and OnEnable, which lay out the menu and call
  // GameInit. The last game's data is cleared before that, so the set-up does not start from it.
  GetObject().SetActive(false);
  GetObject().SetActive(true);
}

void GamePanel::OnRevive() {
  if (field) field->GameRevive();
  GetObject().SetActive(true);
  // A panel still shown beneath the popup gets no OnEnable from SetActive, so the latch that
  // OpenPopup set is released here.
  isEnd = false;
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->resumePanel)
    manager->resumePanel->GetObject().SetActive(false);
}

}  // namespace ball_drop
