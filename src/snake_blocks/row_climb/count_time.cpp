/*
 * Adds each running frame to the score clock and, from it, raises the climb speed and the cap on
 * block values. Frames before the start or during a pause add nothing.
 */
#include "snake_blocks/row_climb/count_time.h"

#include "engine/scene/engine.h"
#include "hub_services/dialogs/pause.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/game_progress.h"
#include "snake_blocks/row_climb/timed_powers.h"

namespace snake_blocks {

void CountTime::OnCreate() {
  hub_services::Pause::pause_is_active = false;
}

void CountTime::OnUpdate() {
  if (StartGame::started && !hub_services::Pause::pause_is_active) Advance(GetEngine().GetTime().deltaTime);
}

void CountTime::Advance(float frame) {
  float dt = (DoubleScore::active || Speed::active) ? frame * 2 : frame;
  time += dt * GameProgress::speed;
  // This uses the plain frame, not the doubled dt, so powers do not hasten it: from 1 it takes
  // about 20 s to reach 2.
  if (GameProgress::speed < 2) GameProgress::speed += frame / 20;
  GameController::SCORE = static_cast<std::int64_t>(time);
  int& cap = GameProgress::max_life;
  if (time > 10 && cap == 5) cap = 10;
  if (time > 25 && cap == 10) cap = 20;
  if (time > 50 && cap == 20) cap = 30;
}

}  // namespace snake_blocks
