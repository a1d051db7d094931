/*
 * Settles a finished game and shows its result. OnEnable works out the pay, books it in the
 * profile and the hub's player record, and starts GrowTime, which counts the score up and then
 * reveals the buttons. Until that ends isEnd stays set, so most buttons ignore taps. When a revive
 * is offered, OnUpdate runs its countdown. A revived game comes back through OnEnable a second
 * time, and the last-paid fields in GameUser keep the second result from paying the same amounts
 * again.
 */
#include "ball_drop/screens/pass_panel.h"

#include <algorithm>
#include <cstdlib>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/init_script.h"
#include "ball_drop/data/tables.h"
#include "ball_drop/screens/audio_system.h"
#include "ball_drop/screens/bridge.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/clock.h"

namespace ball_drop {
namespace {

// Holds the panel that registered itself last in OnCreate; instance() reads it back and gives null
// before the first one exists.
engine::Ref<PassPanel>& Slot() {
  static engine::Ref<PassPanel> live;
  return live;
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// A score of 2550 with 20 balls pays 25 gold, 25.5 rank progress shown as 25, and 20 / 8 = 2 skin
// points. A score of 50 pays no gold, and its rank progress is the random number handed in. Skin
// points stay within 1 to 10, so 7 balls still earn 1 and 80 or more earn 10.
ResultPay PayFor(std::int64_t score, int balls, int randomExperience) {
  ResultPay pay;
  pay.gold = score / 100;
  if (std::llabs(score) >= 100) {
    pay.ranking = static_cast<float>(static_cast<double>(score) / 100.0);
    pay.experienceShown = static_cast<int>(score / 100);
  } else {
    pay.ranking = static_cast<float>(randomExperience);
    pay.experienceShown = randomExperience;
  }
  pay.skills = std::clamp(balls / 8, 1, 10);
  return pay;
}

// If the first result paid 25 gold, 25.5 rank progress and 2 skin points, and the revived game
// ends worth 40, 40 and 3, this leaves 15, 14.5 and 1. Each difference stops at 0, so nothing is
// taken back.
ResultPay StillOwed(const ResultPay& pay, const GameUser& user, bool revived) {
  if (!revived) return pay;
  ResultPay owed{.gold = std::max<std::int64_t>(pay.gold - user.lastPaidGold, 0),
                 .ranking = std::max(pay.ranking - user.lastPaidRanking, 0.0f),
                 .experienceShown = 0,
                 .skills = std::max(pay.skills - user.lastPaidSkills, 0)};
  // Taken from the rank progress still owed and cut to a whole number, so 14.5 shows 14.
  owed.experienceShown = static_cast<int>(owed.ranking);
  return owed;
}

void KeepPaid(GameUser& user, const ResultPay& pay, bool revived) {
  user.lastPaidGold = revived ? 0 : pay.gold;
  user.lastPaidRanking = revived ? 0 : pay.ranking;
  user.lastPaidSkills = revived ? 0 : pay.skills;
  // Marks the game as counted in playTimes, so the result after a revive does not count it again.
  user.lastCounted = !revived;
}

PassPanel* PassPanel::instance() {
  return Slot().Get();
}

void PassPanel::OnCreate() {
  BasePanel::OnCreate();
  Slot() = engine::Ref<PassPanel>(*this);
}

void PassPanel::OnEnable() {
  engine::Engine& engine = GetEngine();
  // Matched by soundOnn in OnDisable.
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOff();
  BasePanel::OnEnable();
  isEnd = true;
  Show(labTitle ? engine::Ref<engine::Object>(labTitle->GetObject()) : engine::Ref<engine::Object>{}, false);
  GamePanel* game = GamePanel::instance();
  std::int64_t s = game ? game->targetScore : 0;
  GameUser& user = GameUser::Instance();
  // Read before the best is raised: labBest shows the old best beside the new score. -1 means
  // there is no best yet, and then the score itself is shown.
  std::int64_t b = user.bestRecord;
  int balls = game && game->field ? game->field->controlBalls : 0;
  int random = std::llabs(s) >= 100 ? 0 : engine.GetRandom().Range(10, 20);  // drawn only when it pays
  bool revived = game && game->field && !game->field->isNewGame;
  // Worked out from the whole score, including what was earned before a revive; StillOwed then
  // takes off the part already paid.
  ResultPay pay = PayFor(s, balls, random);
  ResultPay owed = StillOwed(pay, user, revived);
  // Read, like the amounts owed, before KeepPaid overwrites the fields it depends on.
  bool counted = revived && user.lastCounted;
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(engine);
  if (owed.gold > 0) record.SetTotalgold(record.Totalgold() + static_cast<int>(owed.gold));
  if (labGold) labGold->SetText(engine::Format("+{0:N0}", owed.gold));
  if (experience) experience->Begin(owed.experienceShown, 2.0f);
  if (rankBar) rankBar->Award(owed.ranking);
  bool newBest = b == -1 || s > b;
  if (newBest) user.bestRecord = s;
  // A new best picks one of the first three texts at random; the fourth is kept for a result that
  // is not a best.
  const char* praise = newBest ? praises[static_cast<size_t>(engine.GetRandom().Range(0, 3))] : praises[3];
  if (labTitle) labTitle->SetText(Localization::getLocalString(praise, "AWESOME!"));
  if (labBest) labBest->SetText(engine::Format("{0:N0}", b == -1 ? s : b));
  user.ClearLastGameData();
  KeepPaid(user, pay, revived);
  hasRecorded = false;
  // A revived game cannot be revived again, so it goes into the history at once. A first result
  // waits until the player goes on or home, because a revive would let the game continue and end
  // with another score.
  if (revived) RecordAndSave();
  user.curSkills += owed.skills;
  if (!counted) user.playTimes += 1;
  GameUser::Save();
  StartRoutine(GrowTime(s));
  // The handler is empty, so this screen is left through its buttons.
  m_backHandle = JoinBack([] {});
  Show(goonBtn, false);
  Show(reviveBtn, false);
  Show(homeBtn, false);
  m_reviveOffered = false;
  videoTimCount = countDownTime = 0;
  isEnd = true;
}

void PassPanel::OnDisable() {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOnn();
  LeaveBack(m_backHandle);
  // Hiding ends the count-up (it lives on this screen) and takes any rank-up dialog away.
  if (experience) experience->CancelInvokes();
  if (engine::Object* dialog = GetEngine().Find("LevelUp(Clone)")) dialog->Destroy();
  BasePanel::OnDisable();
}

engine::Routine PassPanel::GrowTime(std::int64_t score) {
  AudioSystem::PlayOneShotEffect("levelcomplete");
  if (labNow) labNow->SetText("0");
  co_await engine::Seconds(0.2f);
  AudioSystem::PlayOneShotEffect("sfx_score");
  for (int i = 0; i <= 60; ++i) {
    // Multiplying before dividing keeps the steps even for small scores: 50 shows 25 at step 30,
    // while 50 / 60 would be 0 throughout.
    if (labNow) labNow->SetText(engine::Format("{0:N0}", static_cast<std::int64_t>(score * i / 60)));
    co_await engine::NextFrame();
  }
  if (labNow) labNow->SetText(engine::Format("{0:N0}", score));
  if (labTitle) labTitle->GetObject().SetActive(true);
  co_await engine::Seconds(0.1f);
  // Taps count from here on, once the score has been shown in full.
  isEnd = false;
  GamePanel* game = GamePanel::instance();
  auto* ads = hub_services::AdsController::instance();
  // Only a game not yet revived gets the offer, and only with a video ready. Otherwise the go-on
  // button appears straight away.
  bool canRevive = game && game->field && game->field->isNewGame && ads && ads->IsRewardedReady();
  if (canRevive) {
    Show(reviveBtn, true);
    videoTimCount = maxVideoTimeCount;
    // Starting at 1 makes the first countdown sound come after about 0.1 seconds; the following
    // ones are 1.1 seconds apart.
    countDownTime = 1;
    m_reviveOffered = true;
  } else {
    Show(goonBtn, true);
  }
  Show(homeBtn, true);
  cacheGameAdRet += 1;
  GameUser::Instance().alreadyRate = true;
}

void PassPanel::OnUpdate() {
  if (!m_reviveOffered || !reviveBtn || !reviveBtn->ActiveSelf()) return;
  float dt = GetEngine().GetTime().deltaTime;
  videoTimCount = std::max(videoTimCount - dt, 0.0f);
  if (reviveTimeCountImg) reviveTimeCountImg->SetFillAmount(videoTimCount / maxVideoTimeCount);
  countDownTime += dt;
  if (countDownTime >= 1.1f) {
    countDownTime = 0;
    AudioSystem::PlayOneShotEffect("sfx_countdown");
  }
  // Once the 6.5 seconds are used up the go-on button takes the revive button's place, and
  // clearing the flag stops the countdown.
  if (videoTimCount <= 0) {
    Show(reviveBtn, false);
    Show(goonBtn, true);
    m_reviveOffered = false;
  }
}

void PassPanel::watchVideo() {
  PlayBtn();
  auto* ads = hub_services::AdsController::instance();
  if (!ads) return;
  ads->ShowRewardBasedVideo(*this, [this] {
    if (isEnd) return;
    Show(reviveBtn, false);
    // Ends the countdown, so OnUpdate cannot bring up the go-on button during the switch back to
    // the game.
    m_reviveOffered = false;
    NextFunction([this] {
      GetObject().SetActive(false);
      if (GamePanel* game = GamePanel::instance()) game->OnRevive();
    });
  });
}

void PassPanel::OnGoOn() {
  // isEnd is tested inside the step and not at the tap, because with ads present the step is
  // handed to the ad call and the screen may already be leaving when it runs.
  auto next = [this] {
    if (isEnd) return;
    PlayBtn();
    RecordAndSave();
    if (GamePanel* game = GamePanel::instance()) NextPanel(game->GetObject());
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, next);
  else
    next();
}

void PassPanel::homepress() {
  if (isEnd) return;
  PlayBtn();
  // The way home keeps this game in the history first.
  RecordAndSave();
  if (UIManager* manager = UIManager::selfInstance()) {
    // The game is left at once, and the play screen waits under it for the next visit. No switch: one
    // that animated would end with the game hidden and leave this screen to be shown, and paid, again.
    manager->GetObject().SetActive(false);
    GetObject().SetActive(false);
    if (GamePanel* game = GamePanel::instance()) game->GetObject().SetActive(true);
  }
}

void PassPanel::RecordAndSave() {
  // Keeps one result from entering the history twice; OnEnable clears the flag for the next one.
  if (hasRecorded) return;
  hasRecorded = true;
  GamePanel* game = GamePanel::instance();
  platform::Clock* clock = GetEngine().GetServices().clock;
  engine::CivilTime now = engine::FromTicks(clock ? clock->LocalTicks() : 0);
  DataRecords entry{
      engine::Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}", now.year, now.month, now.day, now.hour, now.minute),
      game ? game->costTim : 0, game ? game->targetScore : 0};
  GameUser::Instance().AddRecord(std::move(entry));
}

void PassPanel::OnShare() {
  if (isEnd) return;
  PlayBtn();
  // Set before the routine starts, so a second tap cannot start another share. PassShare clears it
  // about 0.6 seconds later.
  isEnd = true;
  StartRoutine(PassShare());
}

engine::Routine PassPanel::PassShare() {
  co_await engine::Seconds(0.1f);
  if (SaveScreenshot(GetEngine())) bridge::Share(ScreenshotPath(GetEngine()));
  co_await engine::Seconds(0.5f);
  isEnd = false;
}

void PassPanel::OnRank() {
  if (isEnd) return;
  PlayBtn();
  // From now on PausePanel also reports a new best whenever a game is paused.
  InitScript::isLoginGameCenter = true;
  bridge::ReportScore(GetEngine(), GameUser::Instance().bestRecord);
  bridge::ShowLeaderboard(GetEngine());
}

void PassPanel::OnSetting() {
  if (isEnd) return;
  PlayBtn();
  // Over the result, which stays as it is: shown again, it would pay its game once more.
  if (UIManager* manager = UIManager::selfInstance(); manager && manager->settingPanel)
    OpenPopup(manager->settingPanel->GetObject());
}

}  // namespace ball_drop
