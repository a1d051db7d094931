/*
 * Runs one round as a timed state machine and joins the board, the HUD, the popups and the message
 * bus around it. OnActive resets the round and enters prepare, which loads the level and hands the
 * board its callbacks; timers then lead through ready and start to play, which lasts until a
 * result message arrives. IsPlaying and m_isDecided together let a round be decided once: a result
 * or a give-up is dropped when play is off or the decision has been made. Replay and next level
 * clear the board and enter prepare again, while OnInactive undoes the set-up.
 */
#include "ricochet/screens/play_subscene.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/support/ascii_case.h"
#include "framework/core/log.h"
#include "framework/tables/enum_parse.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_zoom.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/screens/infinite_scroll.h"
#include "ricochet/screens/subscene_manager.h"
#include "ricochet/screens/ui_play.h"
#include "ricochet/screens/ui_remove3line.h"

namespace Ricochet {

namespace {
// Takes the first type that fits, as the number may arrive in any of three forms. A float is cut
// towards zero, so 3.9 gives 3; a missing argument gives the fallback.
std::int32_t IntArgument(const QIB::UI::ArgumentList& arguments, size_t index, std::int32_t fallback) {
  if (const auto* value = QIB::UI::ArgumentAt<std::int32_t>(arguments, index)) return *value;
  if (const auto* value = QIB::UI::ArgumentAt<int64_t>(arguments, index)) return static_cast<std::int32_t>(*value);
  if (const auto* value = QIB::UI::ArgumentAt<float>(arguments, index)) return static_cast<std::int32_t>(*value);
  return fallback;
}
void Report(AchievementCondition condition, const std::vector<std::string>& parameters) {
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(condition, 1, parameters);
}
}  // namespace

void PlaySubscene::PreInitialize() {
  QIB::StateMachine::PreInitialize();
  AddState(
      STATE_PREPARE,
      [this](double seconds) {
        // Prepare and ready each hold for a little over 0.2 seconds, so start comes about 0.4
        // seconds after the round is set up.
        if (seconds > 0.2) SetState(STATE_READY);
        return true;
      },
      [this] { EnterPrepare(); });
  AddState(STATE_READY, [this](double seconds) {
    if (seconds > 0.2) SetState(STATE_START);
    return true;
  });
  AddState(
      STATE_START,
      [this](double seconds) {
        // These two seconds match the camera zoom begun in EnterStart; change them together.
        if (seconds >= 2.0) SetState(STATE_PLAY);
        return true;
      },
      [this] { EnterStart(); });
  AddState(STATE_PLAY, {}, [this] { EnterPlay(); });
  AddState(STATE_END, {}, [this] { EnterEnd(); });
}

void PlaySubscene::OnActive(QIB::UI::ArgumentList arguments) {
  Subscene::OnActive(std::move(arguments));
  // A missing level number means level 1, and a missing mode name means the name of m_playMode.
  CurrentLevel = IntArgument(m_args, 0, 1);
  const std::string* modeName = QIB::UI::ArgumentAt<std::string>(m_args, 1);
  Mode = engine::AsciiLower(modeName ? *modeName : QIB::Table::EnumName(m_playMode));
  QIB::Log::Trace("Activate level - " + std::to_string(CurrentLevel));
  m_playHud = dynamic_cast<UIPlay*>(Hud());
  if (UIPlay* hud = m_playHud.Get()) hud->m_playBoard = m_playBoard;
  AddListeners();
  Report(AchievementCondition::LEVEL_START, {Mode, std::to_string(CurrentLevel)});
  // A name that does not parse falls back to m_playMode. m_mode decides the scrolling here,
  // whereas LoadLevel picks its levels by m_playMode.
  m_mode = QIB::Table::TryEnumParse<LevelData::Mode>(Mode).value_or(m_playMode);
  if (BrickPlayBoard* board = m_playBoard.Get()) board->EnableScroll = m_mode != LevelData::Mode::Ball100;
  // Zeroed before the round is prepared, so a restored classic score is kept.
  m_score = 0;
  m_continueCount = 0;
  // The state left from the last visit is forgotten, so prepare is entered as if from no state at
  // all.
  m_curState = nullptr;
  m_curStateName.clear();
  SetState(STATE_PREPARE);
}

void PlaySubscene::OnInactive() {
  // The offer goes first, with its callbacks cut, so that closing it cannot count as giving up the
  // round being left.
  CloseOffer();
  m_isDecided = true;
  IsPlaying = false;
  if (BrickPlayBoard* board = m_playBoard.Get()) {
    board->Inactivate();
    board->Clear();
    board->GetObject().SetActive(false);
  }
  m_levelData.reset();
  // Destroyed after the board has been cleared, as the board was prepared with this same level.
  if (m_level) m_level->Destroy();
  m_level.reset();
  RemoveListeners();
  m_playHud = {};
  Subscene::OnInactive();
}

void PlaySubscene::EnterPrepare() {
  // Opens the round to results again; these two flags are what the result handlers and GiveUp
  // test.
  IsPlaying = true;
  m_isDecided = false;
  EventMessenger::Broadcast(Message::PrepareToPlay);
  // LoadLevel can return true and still leave m_level null if InstantiateLevel gives nothing, so
  // the pointers are tested as well.
  if (!LoadLevel(CurrentLevel) || !m_levelData || !m_level) {
    QIB::Log::Error("Could not load level - mode: " + Mode + ", level: " + std::to_string(CurrentLevel));
    LeaveForLobby();
    return;
  }
  BrickPlayBoard* board = m_playBoard.Get();
  if (!board) return;
  board->GetObject().SetActive(true);
  // The board keeps these callbacks after this call, so they hold a Ref and look it up each time.
  // Once the sub-scene is gone the row builder answers null and the other two do nothing.
  engine::Ref<PlaySubscene> self(this);
  board->OnUpdateScoreCallback = [self](std::int32_t total, std::int32_t added, std::int32_t combo) {
    if (PlaySubscene* live = self.Get()) live->OnUpdateScore(total, added, combo);
  };
  board->BuildRowImplement = [self](std::int32_t row) -> std::shared_ptr<Level::Row> {
    PlaySubscene* live = self.Get();
    return live ? live->BuildRowData(row) : nullptr;
  };
  board->VerifyRowImplement = [self](Level::Row& row) {
    if (PlaySubscene* live = self.Get()) live->VerifyRowData(row);
  };
  board->m_showProgress = [](bool show) {
    if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->ShowProgress(show, true);
  };
  // The hooks are set before this call, so that a row asked for during the preparation already
  // finds them.
  board->Prepare(m_levelData, m_level);
  // The ship is made by the board's first prepare; its skill shows its name as a tip.
  if (SpaceShip* ship = board->SpaceShip.Get())
    ship->m_openSkillBanner = [](const std::string& name, engine::Color colour) {
      if (QIB::UI::UiManag::IsValidInstance())
        QIB::UI::UiManag::Instance()->Open("ActivateSkill", QIB::UI::MakeArguments(name, colour));
    };
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->Speed(20, true);
  // The view starts at size 4, and EnterStart eases it to 7.
  if (engine::Camera* camera = MainCamera(GetEngine())) SetCameraSize(*camera, 4);
}

void PlaySubscene::EnterStart() {
  EventMessenger::Broadcast(Message::StartPlay);
  if (engine::Camera* camera = MainCamera(GetEngine())) ZoomCamera(*camera, 7, 2, engine::Ease::OutQuad);
  m_continueCount = 0;
  if (BrickPlayBoard* board = m_playBoard.Get()) board->SetState(BrickPlayBoard::STATE_READY);
}

void PlaySubscene::EnterPlay() {
  if (InfiniteScroll2dController::IsValidInstance()) InfiniteScroll2dController::Instance()->RestoreSpeed();
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("StartPlay");
  if (BrickPlayBoard* board = m_playBoard.Get()) board->SetState(BrickPlayBoard::STATE_START);
}

void PlaySubscene::EnterEnd() {
  IsPlaying = false;
}

bool PlaySubscene::LoadLevel(std::int32_t level) {
  // The old level is dropped before anything can fail, so after a false return neither pointer
  // still refers to the previous round.
  m_levelData.reset();
  m_level.reset();
  if (!LevelManager::IsValidInstance()) return false;
  m_levelData = LevelManager::Instance()->LoadLevel(m_playMode, level);
  if (!m_levelData) return false;
  m_level = InstantiateLevel(*m_levelData);
  if (ContentConfigure::IsValidInstance()) ContentConfigure::Instance()->SetRecColor(m_levelData->m_refColorIndex);
  return true;
}

std::shared_ptr<PlaySubscene::Level> PlaySubscene::InstantiateLevel(const LevelData& asset) {
  return std::shared_ptr<Level>(asset.Instantiate());
}

std::shared_ptr<PlaySubscene::Level::Row> PlaySubscene::RuntimeRow(std::int32_t row) const {
  // Valid rows run from 0 to MaxRow() - 1: with 20 rows, 19 is the last and 20 gives null.
  if (!m_level || row < 0 || row >= m_level->MaxRow()) return nullptr;
  return m_level->m_rows[static_cast<size_t>(row)];
}

void PlaySubscene::OnUpdateScore(std::int32_t total, std::int32_t added, std::int32_t combo) {
  m_score = total;
  if (UIPlay* hud = m_playHud.Get()) hud->OnUpdateScore(total, added, combo);
}

void PlaySubscene::OnResultSuccess() {
  if (m_isDecided || !IsPlaying) return;
  m_isDecided = true;
  if (UIPlay* hud = m_playHud.Get()) hud->OnResultSuccess();
  SetState(STATE_END);
  ShowResult(true);
}

void PlaySubscene::OnResultFailed() {
  if (m_isDecided || !IsPlaying) return;
  OnFailedLevel();
}

// The round stays undecided while the offer is open: accepting it counts a continue and removes
// lines, closing it leads to GiveUp. Without the offer, because it is switched off, cannot be
// opened or is already open, the loss is final at once.
void PlaySubscene::OnFailedLevel() {
  auto* ui = QIB::UI::UiManag::IsValidInstance() ? QIB::UI::UiManag::Instance() : nullptr;
  if (!m_enableRemove3Line || !ui || ui->IsOpen("Remove3Line")) {
    GiveUp();
    return;
  }
  engine::Ref<PlaySubscene> self(this);
  // The count passed is that of continues already taken: 0 for the first offer of a round, 1 after
  // one was accepted.
  auto* offer = ui->Open<UIRemove3Line>("Remove3Line", QIB::UI::MakeArguments(m_continueCount, Mode, CurrentLevel));
  if (!offer) {
    GiveUp();
    return;
  }
  offer->OnRemvoe3LineCallback = [self] {
    PlaySubscene* live = self.Get();
    if (!live || live->m_isDecided) return;
    ++live->m_continueCount;
    if (BrickPlayBoard* board = live->m_playBoard.Get()) board->Remove3Lines();
  };
  offer->OnClosedCallback = [self] {
    if (PlaySubscene* live = self.Get()) live->GiveUp();
  };
}

void PlaySubscene::GiveUp() {
  // Tested again because the offer's close callback can come long after the loss, when the round
  // may have been decided otherwise.
  if (m_isDecided || !IsPlaying) return;
  m_isDecided = true;
  // The result opens while IsPlaying is still true; on a win it opens after the end state has been
  // set. An override of ShowResult meets both orders.
  ShowResult(false);
  if (UIPlay* hud = m_playHud.Get()) hud->OnResultFailed();
  SetState(STATE_END);
}

void PlaySubscene::CloseOffer() {
  if (!QIB::UI::UiManag::IsValidInstance()) return;
  for (QIB::UI::UILayer* layer : QIB::UI::UiManag::Instance()->PopupStack())
    if (auto* offer = dynamic_cast<UIRemove3Line*>(layer)) {
      // Both callbacks are cleared before Close, or closing would run GiveUp and show a lost
      // result.
      offer->OnRemvoe3LineCallback = nullptr;
      offer->OnClosedCallback = nullptr;
      offer->Close();
    }
}

void PlaySubscene::ShowResult(bool cleared) {
  if (cleared) Report(AchievementCondition::LEVEL_CLEAR, {Mode, std::to_string(CurrentLevel)});
  // Saves after a loss as well as after a clear.
  PlayerManager::Save();
}

void PlaySubscene::OnReplay() {
  OnReplayLevel();
}

void PlaySubscene::OnReplayLevel() {
  CloseOffer();
  // Marks the round decided at once, so a result that arrives during the fade is ignored;
  // EnterPrepare lifts the mark.
  m_isDecided = true;
  if (UIPlay* hud = m_playHud.Get()) hud->ForceResetDefTweener();
  if (BrickPlayBoard* board = m_playBoard.Get()) board->Inactivate();
  engine::Ref<PlaySubscene> self(this);
  auto restart = [self] {
    PlaySubscene* live = self.Get();
    // The fade may finish after the player has left this sub-scene, and then no new round must
    // start.
    if (!live || !live->GetObject().ActiveInHierarchy()) return;
    if (BrickPlayBoard* board = live->m_playBoard.Get()) board->Clear();
    live->m_score = 0;
    live->m_curState = nullptr;
    live->m_curStateName.clear();
    live->SetState(STATE_PREPARE);
  };
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->FadeCall(restart, 0.5f);
  else
    restart();
}

void PlaySubscene::OnNext() {
  OnNextLevel();
}

// Prepares whichever level CurrentLevel holds; the number is not advanced here. Unlike a replay
// there is no fade.
void PlaySubscene::OnNextLevel() {
  if (BrickPlayBoard* board = m_playBoard.Get()) board->Clear();
  m_score = 0;
  m_curState = nullptr;
  m_curStateName.clear();
  SetState(STATE_PREPARE);
}

void PlaySubscene::OnPause(bool paused) {
  // Acts on the return to the foreground, not on leaving it, and stays out of the way of a modal
  // or a pause layer that is already open.
  if (paused || !IsPlaying || m_isDecided || !QIB::UI::UiManag::IsValidInstance()) return;
  QIB::UI::UiManag& ui = *QIB::UI::UiManag::Instance();
  if (ui.IsModalOpen() || ui.IsOpen("Pause")) return;
  bool playing = m_playBoard && m_playBoard->IsPlaying;
  ui.Open("Pause", QIB::UI::MakeArguments(playing));
}

void PlaySubscene::LeaveForLobby() {
  // Both flags are set now, because the switch itself comes later and no result may count in
  // between.
  IsPlaying = false;
  m_isDecided = true;
  if (SubsceneManager* manager = Manager()) {
    engine::Ref<SubsceneManager> target(manager);
    // Switched on the next frame, not inside this sub-scene's own state change.
    manager->Invoke(
        [target] {
          if (SubsceneManager* live = target.Get()) live->Activate("Lobby", 0.5f);
        },
        0);
  }
}

void PlaySubscene::AddListeners() {
  m_hearing.Join({{Message::ResultSuccess, Ricochet::Bind(*this, &PlaySubscene::OnResultSuccess)},
                  {Message::ResultFailed, Ricochet::Bind(*this, &PlaySubscene::OnResultFailed)},
                  {Message::ReplayLevel, Ricochet::Bind(*this, &PlaySubscene::OnReplay)},
                  {Message::NextLevel, Ricochet::Bind(*this, &PlaySubscene::OnNext)}});
}

void PlaySubscene::RemoveListeners() {
  m_hearing.Leave();
}

}  // namespace Ricochet
