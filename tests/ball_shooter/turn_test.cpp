#include <gtest/gtest.h>

#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/shooting/pointer.h"
#include "game_fixture.h"

namespace ball_shooter {
namespace {

class Turn : public testing::Game {};

TEST_F(Turn, TheFirstRowHasBricksOfOneAndAVolleyBringsTheNextRow) {
  Open();
  ASSERT_TRUE(Playing());
  RowsManager& rows = *RowsManager::instance();
  ASSERT_EQ(rows.rows.size(), 1u);
  Frames(2);
  for (auto& cell : rows.rows.front()->rowObjects) {
    if (cell->brickComponent) {
      EXPECT_EQ(cell->brickComponent->life, 1);
    }
  }
  EXPECT_EQ(ScoreHandler::instance()->score, 1);
  Aim(40);
  EXPECT_TRUE(BallsInFlight() || ShootHandler::instance()->isShooting);
  ASSERT_TRUE(FinishTurn());
  Frames(3);
  EXPECT_EQ(ScoreHandler::instance()->score, 2);
  EXPECT_EQ(engine->CaughtErrors(), 0);
}

}  // namespace
}  // namespace ball_shooter
