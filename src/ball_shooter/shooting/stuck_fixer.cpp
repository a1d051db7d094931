/*
 * Spawns the bounce bonus through the rows generator, then zeroes boundOnlyHits on every child of
 * the balls container that has a Ball; each half is skipped when its singleton is missing.
 */
#include "ball_shooter/shooting/stuck_fixer.h"

#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/balls_container.h"

namespace ball_shooter {

void StuckFixer::CreateBouncerAtCenterScreen(float y) {
  if (RowsGenerator* generator = RowsGenerator::instance()) generator->SpawnBounceBonusAtCenterX(y);
  if (BallsContainer* container = BallsContainer::instance())
    for (auto& child : container->GetObject().Children())
      if (Ball* ball = child->Get<Ball>()) ball->boundOnlyHits = 0;
}

}  // namespace ball_shooter
