/*
 * Measures the race each frame, settles its result once and pays for it. OnStart raises the goals
 * by the race level, then OnUpdate runs the time or the distance race until Finish sets
 * m_finished. Finish shows the result screen itself or leaves that to Tournament. The round and
 * its tallies are static, so they survive the scene reload between rounds.
 */
#include "snake_blocks/race/players.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "snake_blocks/menu/level_manager.h"
#include "snake_blocks/menu/select_snake.h"
#include "snake_blocks/race/ai_guide.h"
#include "snake_blocks/race/leading_snake.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/game_progress.h"

namespace snake_blocks {

int Players::round = 0;
int Players::match_woon = 0;
int Players::match_draw = 0;

namespace {
void Show(const engine::Ref<engine::Object>& object) {
  if (object) object->SetActive(true);
}
void PayCoins(const engine::Engine& engine, int coins) {
  if (auto* record = hub_services::PlayerDataManager::Instance(engine); record && coins > 0)
    record->SetTotalgold(record->fields.Totalgold + coins);
}
}  // namespace

void Players::OnCreate() {
  // Outside a tournament the round is zeroed here, so OnStart also clears the tallies.
  if (!isTurnament) round = 0;
}

void Players::OnStart() {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->Gameplay();
  // At level 3 there are 2 steps: the distance grows from 200 to 240 and the time from 60 to 70
  // seconds.
  float steps = static_cast<float>(LevelManager::CurruntLevel - 1);
  destination += steps * 20;
  max_time += steps * 5;
  if (player) start_pos = player->GetTransform().Position().y;
  if (TimeBased) {
    if (min_text) min_text->SetText("0m");
    if (max_text) max_text->SetText(std::to_string(static_cast<int>(max_time)) + "s");
  } else {
    if (max_text) max_text->SetText(std::to_string(static_cast<int>(destination)) + "m");
    engine::Object* line = finishLine ? finishLine.Get() : GetEngine().Find("FinishLine");
    // Progress is measured from the player's starting height, so the line is too: from -5 with a
    // destination of 200 it stands at 195, and the camera stops at 191.
    if (line) line->GetTransform().SetPosition({0, destination + start_pos});
    if (engine::Camera* camera = engine::Camera::Main(GetEngine()))
      if (auto* follow = camera->GetObject().Get<CameraMove>()) follow->stopAt = destination + start_pos - 4;
  }
  if (player_fill) player_fill->SetColor(SelectSnake::snake_color);
  if (round == 0) match_woon = match_draw = 0;
  if (isTurnament && round < static_cast<int>(r.size())) Show(r[static_cast<size_t>(round)]);
}

void Players::OnUpdate() {
  if (m_finished) return;
  if (TimeBased) {
    // The clock must not run before the tap or during a pause; a distance race reads only
    // positions and needs no such check.
    if (StartGame::started && !hub_services::Pause::pause_is_active) TimeRace();
  } else {
    DistanceRace();
  }
}

float Players::Progress(const engine::Object& head) const {
  // Both heads are measured from the player's start. The clamp holds a head beyond the line at
  // exactly 1, which DistanceRace tests for.
  return engine::Clamp01((head.GetTransform().Position().y - start_pos) / destination);
}

void Players::RaiseCap(float share) {
  // The checks run in rising order, so a share of 0.7 takes a cap of 5 to 15 in one call. A cap
  // other than 5 or 10 stays as it is.
  if (GameProgress::max_life == 5 && share > 0.3f) GameProgress::max_life = 10;
  if (GameProgress::max_life == 10 && share > 0.6f) GameProgress::max_life = 15;
}

void Players::TimeRace() {
  if (!player || !ai) return;
  time += GetEngine().GetTime().deltaTime;
  float share = time / max_time;
  if (timer_fill) timer_fill->SetFillAmount(share);
  float lead = player->GetTransform().Position().y - ai->GetTransform().Position().y;
  // Only the leader's bar fills, and it is full at a lead of 10: a lead of 4 gives 0.4 against 0.
  float playerBar = lead > 0 ? engine::Clamp01(lead / 10) : 0;
  float aiBar = lead < 0 ? engine::Clamp01(-lead / 10) : 0;
  if (player_fill) player_fill->SetFillAmount(playerBar);
  if (AI_fill) AI_fill->SetFillAmount(aiBar);
  RaiseCap(share);
  if (time < max_time) return;
  // At least one bar is zero, so equal bars mean level heads and a draw.
  Finish(playerBar != aiBar ? (playerBar > 0 ? RoundResult::Win : RoundResult::Lose) : RoundResult::Draw);
}

void Players::DistanceRace() {
  if (!player || !ai) return;
  float mine = Progress(*player);
  float theirs = Progress(*ai);
  if (player_fill) player_fill->SetFillAmount(mine);
  if (AI_fill) AI_fill->SetFillAmount(theirs);
  RaiseCap(mine);
  // Both heads can arrive within one frame, so the draw has to be tested before either win.
  if (mine >= 1 && theirs >= 1)
    Finish(RoundResult::Draw);
  else if (mine >= 1)
    Finish(RoundResult::Win);
  else if (theirs >= 1)
    Finish(RoundResult::Lose);
}

void Players::Finish(RoundResult result) {
  m_finished = true;
  // A time race takes the single-race branches even with isTurnament set, and leaves the round as
  // it was.
  if (isTurnament && !TimeBased) {
    Tournament(result);
  } else if (result == RoundResult::Win) {
    Show(win);
    XpvalueSet();
    PayCoins(GetEngine(), 200);
    LevelManager::Upgrade(GetEngine());
  } else if (result == RoundResult::Draw) {
    Show(draw);
    PayCoins(GetEngine(), 100);
  } else {
    Show(lose);
  }
  if (auto* sound = hub_services::SoundManager::_inter()) sound->gameover();
  // The pause comes a second after the result; m_finished already keeps OnUpdate from settling the
  // race again.
  Invoke([this] { PauseAll(); }, 1);
}

void Players::Tournament(RoundResult result) {
  // TournamentAfter expects counts that include this round, so the round and the tallies go up
  // first.
  round += 1;
  if (result == RoundResult::Win) match_woon += 1, has_win = true;
  if (result == RoundResult::Draw) match_draw += 1, has_draw = true;
  TournamentOutcome outcome = TournamentAfter(round, match_woon, match_draw, result);
  Show(screens[static_cast<size_t>(outcome.screen)]);
  PayCoins(GetEngine(), outcome.coins);
  if (outcome.upgrade) LevelManager::Upgrade(GetEngine());
  // With the round back at 0, the next scene's OnStart clears the wins and draws.
  if (outcome.over) round = 0;
}

void Players::XpvalueSet() {
  if (rankBar) rankBar->Award(20);
  if (showXp) showXp->Begin(20, 1.5f);
}

void Players::PauseAll() {
  hub_services::Pause::pause_is_active = true;
}

void Players::unPausedAll() {
  hub_services::Pause::pause_is_active = false;
}

void Players::Reload(bool restart) {
  engine::Engine& engine = GetEngine();
  // The callback holds the engine and a copy of restart, not this component. It lifts the pause
  // before the reload; only a restart zeroes the round, while the next round keeps the tallies.
  auto again = [&engine, restart] {
    if (restart) round = 0;
    hub_services::Pause::pause_is_active = false;
    engine.LoadScene(engine.ActiveScene().BuildIndex());
  };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, again);
  else
    again();
}

void Players::next_round() {
  Reload(false);
}

void Players::Retry() {
  Reload(true);
}

}  // namespace snake_blocks
