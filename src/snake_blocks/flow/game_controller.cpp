/*
 * Drives one run from the tap to play to the result panel, and runs the four powers whose flags
 * and counts live in the player record. The static game state decides what happens: powers tick
 * and progress is reported only in GAME, and a loss counts only there. A tap leads to GAME after
 * half a second and a loss to GAMEOVER; from there a continue goes back to GAME, or the result
 * panel closes the run. The power code works through four slots of pointers, which OnCreate must
 * bind before anything uses them.
 */
#include "snake_blocks/flow/game_controller.h"

#include <algorithm>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/meta/run_progress.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_prefs.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/result/game_over.h"

namespace snake_blocks {

namespace {
// A function-local static is built on first use, so the slot exists however early _instance() is
// asked for.
engine::Ref<GameController>& InstanceSlot() {
  static engine::Ref<GameController> slot;
  return slot;
}
hub_services::SoundManager* Sound() {
  return hub_services::SoundManager::_inter();
}
using Record = hub_services::PlayerRecord;
// Pointers to members rather than to one record's fields, so a short loop can clear all four flags
// in the record it is given.
constexpr std::array<int Record::*, 4> kFlags{&Record::MagnetPower, &Record::Dpower, &Record::XSpeedPower,
                                              &Record::XScorePower};
}  // namespace

// Statics outlive the scene, so OnCreate has to set the state and the score again for every new
// controller.
GameController::GameState GameController::gameState = GameController::GameState::MENU;
std::int64_t GameController::SCORE = 0;
float GameController::questtimer = 0;

GameController* GameController::_instance() {
  return InstanceSlot().Get();
}

// Ties each power kind to its record fields, timers and widgets. The record fields are pointers to
// members, so a slot holds no record and is applied to the one just fetched. The timers are
// addresses of this controller's own members, so a slot sees their current values and is valid
// only while the controller lives.
void GameController::BindSlots() {
  m_slots[kMagnet] = {&Record::MagnetPower,
                      &Record::MagnetPowerCount,
                      &Record::MissionMagneticPowerNo,
                      &setMagnetTimer,
                      &orignalTimer,
                      MagnetPowerSliderImge,
                      MPower};
  // The bomb's two times are bound like the others, so ResetTimers can treat all slots alike, but
  // RunBomb works in a single frame and reads neither.
  m_slots[kBomb] = {&Record::Dpower,
                    &Record::DPowerCount,
                    &Record::MissionBombPowerNo,
                    &setDestroyerTime,
                    &origanDestroyerTime,
                    DistroyerPowerSliderImge,
                    Dpower};
  // The speed power is shown on the bar named for a shield.
  m_slots[kSpeed] = {&Record::XSpeedPower,
                     &Record::XSpeedPowerCount,
                     &Record::MissionSpeedPowerNo,
                     &set2xSpeedTime,
                     &origan2xSpeedTime,
                     ShieldPowerSliderImge,
                     SpeedPower};
  m_slots[kScore] = {&Record::XScorePower,
                     &Record::XScorePowerCount,
                     &Record::MissionScorePowerNo,
                     &set2xScoreTime,
                     &origan2xScoreTime,
                     ScorePowerSliderImge,
                     scorePower};
}

// Order matters here: the state and flags are cleared first, then the slots are bound, and only
// then are labels and bars touched through them. Clearing a flag here takes nothing off the count,
// unlike the clearing at a game over.
void GameController::OnCreate() {
  InstanceSlot() = this;
  GetEngine().SetFrameCap(30);
  // A run left over from the last visit must not end this one on its first frame.
  gameState = GameState::MENU;
  StartGame::started = false;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  for (auto flag : kFlags)
    record.fields.*flag = 0;
  if (Touchtoplay) Touchtoplay->SetActive(true);
  hub_services::ProtectedPrefs::Using own(GetEngine().GetServices().preferences);
  for (const char* key : {"NEW_MagnetPower", "NEW_Dpower", "NEW_2xSpeedPower", "NEW_2xScorePower"})
    hub_services::ProtectedPrefs::DeleteKey(key);
  BindSlots();
  ShowCounts();
  // Each bar starts hidden; a power with none held also gets a full bar and a dead button, ready
  // for when one is gained.
  for (PowerSlot& slot : m_slots) {
    ShowBar(slot, false);
    if (record.fields.*slot.count == 0) {
      if (slot.bar) slot.bar->SetFillAmount(1);
      SetBarUsable(slot, false);
    }
  }
  // A kind is unlocked once the rank reaches its threshold. With the default thresholds 0, 1, 2,
  // 3, a rank of 2 gives the kinds 0, 1 and 2.
  RandomList.clear();
  for (int kind = 0; kind < 4; ++kind)
    if (record.fields.Rank >= openPowerAfterMilestone[static_cast<size_t>(kind)]) RandomList.push_back(kind);
  SCORE = 0;
  BESTSCORE = record.fields.Bestscore;
  // The full lengths are taken from the running times while those still hold the scene's values.
  // Copied after a countdown had begun, they would shorten every later use, and ResetTimers would
  // restore the wrong length.
  orignalTimer = setMagnetTimer, origanDestroyerTime = setDestroyerTime;
  origan2xSpeedTime = set2xSpeedTime, origan2xScoreTime = set2xScoreTime;
  m_resultShown = false;
  if (auto* sound = Sound()) sound->Gameplay();
}

void GameController::OnDestroy() {
  // Clears the slot only if it still names this controller, so one created before this is
  // destroyed stays registered.
  if (InstanceSlot().Get() == this) InstanceSlot() = nullptr;
}

void GameController::ResetTimers() {
  for (PowerSlot& slot : m_slots)
    *slot.running = *slot.full;
}

void GameController::startGame() {
  StartRoutine(StartAfterDelay());
}

// The state does not change until the wait is over, so SetGameover does nothing during that half
// second. Resetting gamecount makes the continue offer possible again for the new run.
engine::Routine GameController::StartAfterDelay() {
  co_await engine::Seconds(0.5f);
  if (Touchtoplay) Touchtoplay->SetActive(false);
  StartGame::started = true;
  gameState = GameState::GAME;
  ResetTimers();
  SCORE = 0;
  gamecount = 0;
  if (auto* progress = hub_services::RunProgress::_instance()) progress->RunStarted();
}

void GameController::Pause() {
  hub_services::ClickSound();
  GetEngine().SetTimeScale(0);
  // An open panel is recognised by the template's name with "(Clone)" added, which keeps a second
  // press from stacking another on top.
  if (!Pauseprefeb || GetEngine().Find(Pauseprefeb->name + "(Clone)")) return;
  engine::Object& panel = GetEngine().Instantiate(*Pauseprefeb, GetEngine().FindWithTag("MainCanvas"));
  panel.SetAsLastSibling();
  if (auto* pause = panel.GetInChildren<hub_services::Pause>(true)) {
    // The panel is made for this pause and goes with it; play then moves again.
    engine::Ref<engine::Object> root(panel);
    // The callback holds a Ref and tests it, so a panel that has already gone is not destroyed
    // again.
    pause->onResumed = [root] {
      hub_services::Pause::pause_is_active = false;
      if (root) root->Destroy();
    };
    pause->Activate();
  }
}

void GameController::Home() {
  if (auto* sound = Sound()) {
    sound->StopPlay();
    sound->ButtonClick();
  }
  GetEngine().LoadScene(1);
}

// Returns true when the rest of this frame's update must be skipped. In play the first press opens
// the pause panel and the next is handed to that panel. After a loss each press deals with one
// layer, in the order coin notice, level-up, continue offer; with none of them open, the result
// panel leads to scene 1.
bool GameController::HandleBackKey() {
  engine::Engine& engine = GetEngine();
  if (Touchtoplay && Touchtoplay->ActiveInHierarchy()) Home();
  if (gameState == GameState::GAME) {
    if (engine::Object* panel = engine.Find("PauseCanvas(Clone)")) {
      if (auto* pause = panel->GetInChildren<hub_services::Pause>(true)) pause->Back();
      return true;
    }
    Pause();
  } else if (gameState == GameState::GAMEOVER) {
    if (engine::Object* notice = engine.Find("InsufficentCoin(Clone)")) {
      notice->Destroy();
    } else if (engine::Object* levelUp = engine.Find("LevelUp(Clone)")) {
      levelUp->Destroy();
    } else if (engine::Object* offer = engine.Find("VideoCanvas(Clone)")) {
      if (auto* video = offer->GetInChildren<hub_services::VideoButton>(true)) video->Skip();
      return true;
    } else if (engine.Find("Gameover(Clone)")) {
      engine.LoadScene(1);
    }
  }
  return false;
}

// Powers run before the labels are written, so a count spent this frame shows at once. BESTSCORE
// follows the score in memory only; SetGameover puts it in the record.
void GameController::OnUpdate() {
  if (tapScreen && tapScreen->ActiveInHierarchy()) StartGame::started = false;
  if (GetEngine().GetInput().BackPressed() && HandleBackKey()) return;
  if (isReMatch) {
    // Once the window has run out it closes and its time goes back to 15 s for the next one.
    reMatchTime -= GetEngine().GetTime().deltaTime;
    if (reMatchTime < 0) isReMatch = false, reMatchTime = 15;
  }
  if (gameState == GameState::GAME) {
    RunTimedPower(m_slots[kMagnet], kMagnet);
    RunBomb(m_slots[kBomb]);
    RunTimedPower(m_slots[kSpeed], kSpeed);
    RunTimedPower(m_slots[kScore], kScore);
  }
  ShowCounts();
  if (gameState == GameState::GAME) ReportProgress();
  if (ScoreText) ScoreText->SetText(std::to_string(SCORE));
  BESTSCORE = std::max(BESTSCORE, SCORE);
}

void GameController::ShowCounts() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  for (PowerSlot& slot : m_slots) {
    if (slot.label) slot.label->SetText(std::to_string(record.fields.*slot.count));
    // A bar whose button stays shown follows what is held, so a power bought or picked up can be used.
    if (barsKeepButtons && record.fields.*slot.flag == 0) SetBarUsable(slot, record.fields.*slot.count > 0);
  }
}

// Counts a power down while its flag is 1. The bar shows the share left: 4 s of 10 s gives 0.4.
// The count is taken off when the time runs out, not when the power starts, which is why
// EndPowersAtGameOver has to charge for one that is cut short.
void GameController::RunTimedPower(PowerSlot& slot, int kind) {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (record.fields.*slot.flag != 1) return;
  ShowBar(slot, true);
  *slot.running -= GetEngine().GetTime().deltaTime;
  if (kind != kScore) SetBarUsable(slot, true);
  if (slot.bar) slot.bar->SetFillAmount(*slot.full > 0 ? *slot.running / *slot.full : 0);
  // Exactly zero still counts as running; the power ends on the first frame below it, and only
  // then is the record saved, not on every tick.
  if (*slot.running >= 0) return;
  *slot.running = *slot.full;
  record.fields.*slot.flag = 0;
  record.fields.*slot.count -= 1;
  record.fields.*slot.uses += 1;
  record.Save();
  ShowBar(slot, false);
  if (slot.bar) slot.bar->SetFillAmount(1);
  // Ends the speed sound that UsePower switched on.
  if (kind == kSpeed)
    if (auto* sound = Sound()) sound->Speed(false);
}

// The bomb acts once: the flag is cleared in the same call that sees it, so the next frame finds
// nothing to do. The later lines name the bomb's fields directly, so only the bomb's slot may be
// passed in.
void GameController::RunBomb(PowerSlot& slot) {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (record.fields.*slot.flag != 1) return;
  record.fields.MissionBombPowerNo += 1;
  for (const char* tag : {"Box", "SimpleBox"})
    for (engine::Object* box : GetEngine().FindAllWithTag(tag))
      if (engine::Object* smoke = box->FindChild("smoke"))
        if (auto* effect = smoke->Get<engine::ParticleSystem>()) {
          effect->Stop();
          effect->Play();
        }
  record.fields.DPowerCount -= 1;
  record.fields.Dpower = 0;
  record.Save();
}

// Disabling the image hides just the picture and leaves its child button in place; deactivating
// the object hides the button with it.
void GameController::ShowBar(PowerSlot& slot, bool shown) {
  if (!slot.bar) return;
  if (barsKeepButtons)
    slot.bar->SetEnabled(shown);
  else
    slot.bar->GetObject().SetActive(shown);
}

// The button is looked for on the bar's first child, so the order of the children in the scene
// matters; a bar without children is left alone.
void GameController::SetBarUsable(PowerSlot& slot, bool usable) {
  if (!slot.bar || slot.bar->GetObject().ChildCount() == 0) return;
  if (auto* button = slot.bar->GetObject().Child(0).Get<engine::Button>()) button->SetInteractable(usable);
}

// Only raises the flag; the next OnUpdate in play sees it and does the work. A power already
// running is refused, so a second tap neither restarts it nor costs anything. The count stays as
// it is until the power ends.
void GameController::UsePower(int kind) {
  if (gameState != GameState::GAME || kind < 0 || kind > 3) return;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  PowerSlot& slot = Slot(kind);
  if (record.fields.*slot.count <= 0 || record.fields.*slot.flag != 0) return;
  record.fields.*slot.flag = 1;
  record.Save();
  if (auto* progress = hub_services::RunProgress::_instance()) progress->PowerCollected(kind);
  auto* sound = Sound();
  if (kind == kSpeed && sound) sound->Speed(true);
  if (kind == kBomb && sound) sound->Bomb();
}

// Charges for each power still running, then clears the flags. With 3 held and one of them
// running, 2 remain. The charge must come before the clearing because it reads the flags, and the
// speed flag is noted first for the same reason. The timers are left as they are; startRewardGame
// or the next start refills them.
void GameController::EndPowersAtGameOver() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  bool speedWasOn = record.fields.XSpeedPower == 1;
  for (int kind : {kMagnet, kSpeed, kScore, kBomb}) {
    PowerSlot& slot = Slot(kind);
    if (record.fields.*slot.flag == 1) record.fields.*slot.count -= 1;
  }
  for (auto flag : kFlags)
    record.fields.*flag = 0;
  record.Save();
  for (PowerSlot& slot : m_slots) {
    ShowBar(slot, false);
    if (slot.bar) slot.bar->SetFillAmount(1);
  }
  if (speedWasOn)
    if (auto* sound = Sound()) sound->Speed(false);
}

// The state changes first, so a further call during the same loss stops at the guard and cannot
// charge the powers twice. The best score is recorded before the continue offer, so it is kept
// whichever way the player chooses.
void GameController::SetGameover() {
  if (gameState != GameState::GAME) return;
  gameState = GameState::GAMEOVER;
  if (ScoreText) ScoreText->GetObject().SetActive(false);
  // A slowed or stopped clock must not carry over into the panels that follow.
  GetEngine().SetTimeScale(1);
  EndPowersAtGameOver();
  for (const char* tag : {"SimpleBox", "Bar", "Food", "Score", "Dpower", "Diamond", "Speed", "Mpower"})
    for (engine::Object* object : GetEngine().FindAllWithTag(tag))
      object->Destroy();
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  BESTSCORE = std::max(BESTSCORE, SCORE);
  record.SetBestscore(static_cast<int>(BESTSCORE));
  // The offer needs both its template and a gamecount of zero; otherwise the run goes straight to
  // its result.
  if (gamecount != 0 || !Videoprefeb) {
    GameOver();
    return;
  }
  engine::Object& offer = GetEngine().Instantiate(*Videoprefeb, GetEngine().FindWithTag("MainCanvas"));
  offer.SetAsLastSibling();
  if (auto* video = offer.GetInChildren<hub_services::VideoButton>()) {
    // The offer's callbacks may come much later, so they hold a Ref and check that the controller
    // still exists.
    engine::Ref<GameController> self(this);
    video->onContinue = [self] {
      if (self) self->startRewardGame();
    };
    video->onOfferEnded = [self] {
      if (self) self->GameOver();
    };
  }
}

// Can be reached straight from SetGameover or from the end of the offer, so the latch lets the
// first call through and drops the rest. It also stops startRewardGame from reviving a finished
// run, and is released only in OnCreate.
void GameController::GameOver() {
  if (m_resultShown) return;
  m_resultShown = true;
  gameState = GameState::GAMEOVER;
  if (engine::Object* loading = GetEngine().Find("Loading(Clone)")) loading->Destroy();
  if (engine::Object* offer = GetEngine().Find("VideoCanvas(Clone)")) offer->Destroy();
  if (GameOverprefeb) {
    engine::Object& panel = GetEngine().Instantiate(*GameOverprefeb, GetEngine().FindWithTag("MainCanvas"));
    if (auto* result = panel.GetInChildren<snake_blocks::GameOver>())
      if (result->Yourscore) result->Yourscore->SetText(std::to_string(SCORE));
    panel.SetAsLastSibling();
  }
  if (auto* sound = Sound()) sound->gameover();
  if (auto* progress = hub_services::RunProgress::_instance()) progress->RunEnded();
}

// Runs on every frame of play; with no snake in the scene the length is reported as 0.
void GameController::ReportProgress() {
  auto* progress = hub_services::RunProgress::_instance();
  if (!progress) return;
  auto* snake = GetEngine().FindComponent<SnakeMovement>();
  int length = snake ? static_cast<int>(snake->BodyParts.size()) : 0;
  progress->Observe(SCORE, length, GetEngine().GetTime().deltaTime);
}

// The score is kept and its label, hidden by SetGameover, is shown again. The field's callback
// comes last, so it rebuilds with the state already GAME and the timers full.
void GameController::startRewardGame() {
  if (m_resultShown) return;
  // The offer has been taken up: left open, it would cover the run with nothing on it to press.
  if (engine::Object* offer = GetEngine().Find("VideoCanvas(Clone)")) offer->Destroy();
  gameState = GameState::GAME;
  ResetTimers();
  if (ScoreText) ScoreText->GetObject().SetActive(true);
  if (onContinued) onContinued();
}

engine::Routine GameController::RewardGame() {
  co_await engine::Seconds(0.5f);
  gameState = GameState::GAME;
  ResetTimers();
  isReMatch = true;
  gamecount = 1;
}

void GameController::startAnimDM() {
  StartRoutine(ShowToast("DAILY MISSION COMPLETE"));
}

void GameController::startAnimquest() {
  StartRoutine(ShowToast("QUEST COMPLETE"));
}

// The routine keeps the pointer, not a copy of the text, so pass a string that outlives it, such
// as a literal.
engine::Routine GameController::ShowToast(const char* text) {
  if (!toast) co_return;
  toast->SetActive(true);
  if (toast->ChildCount() > 0)
    if (auto* label = toast->Child(0).GetInChildren<engine::Text>()) label->SetText(text);
  co_await engine::Seconds(milestoneAnimClip);
  // The banner may have been destroyed during the wait, so it is tested again.
  if (toast) toast->SetActive(false);
}

// Nothing here takes the loading panel down again; GameOver() destroys an object named
// "Loading(Clone)" if it finds one.
engine::Routine GameController::LoadAds() {
  if (loadingprefeb) {
    engine::Object& loading = GetEngine().Instantiate(*loadingprefeb, GetEngine().FindWithTag("MainCanvas"));
    loading.SetAsLastSibling();
  }
  co_await engine::Seconds(1);
}

}  // namespace snake_blocks
