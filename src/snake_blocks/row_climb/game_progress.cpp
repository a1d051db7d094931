/*
 * Puts the shared block cap and climb speed back to their starting values.
 */
#include "snake_blocks/row_climb/game_progress.h"

namespace snake_blocks {

int GameProgress::max_life = 5;
float GameProgress::speed = 1;

void GameProgress::OnCreate() {
  max_life = 5;
  speed = 1;
}

}  // namespace snake_blocks
