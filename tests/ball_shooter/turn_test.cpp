/*
 * Plays whole turns on the game fixture and reads the results from the RowsManager, ScoreHandler
 * and ColorsManager singletons. Each test opens the game, fires with Aim, waits for FinishTurn and
 * then runs a few more frames before it looks at the field. The score doubles as the turn number
 * here: 1 with the first row, 2 after one volley.
 */
#include <gtest/gtest.h>

#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/colors_manager.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/shooting/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "game_fixture.h"

namespace ball_shooter {
namespace {

class Turn : public testing::Game {
 protected:
  // Empty cells and cells holding something other than a brick are skipped, so the result may be
  // empty. The pointers do not own the bricks.
  std::vector<Brick*> BricksOf(Row& row) {
    std::vector<Brick*> bricks;
    for (auto& cell : row.rowObjects)
      if (cell && cell->brickComponent) bricks.push_back(cell->brickComponent.Get());
    return bricks;
  }
};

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
  // Either sign counts as a started volley: a ball already under way, or the handler still
  // shooting.
  EXPECT_TRUE(BallsInFlight() || ShootHandler::instance()->isShooting);
  ASSERT_TRUE(FinishTurn());
  Frames(3);
  EXPECT_EQ(ScoreHandler::instance()->score, 2);
  EXPECT_EQ(engine->CaughtErrors(), 0);
}

// A brick of life 1 at turn 2 is at life / turn - 1 / turn = 0 of the way: the spent colours.
TEST_F(Turn, NewBricksStartInTheFullColoursAndOlderOnesFadeWithTheTurn) {
  // Whether the first row holds a brick depends on the dice, so the game is reopened with seeds 0
  // to 19 until one does. The dice must be set before Open for the seed to shape that row.
  std::vector<Brick*> first;
  for (int seed = 0; first.empty() && seed < 20; ++seed) {
    dice = engine::Random(static_cast<std::uint64_t>(seed));
    Open();
    Frames(1);
    first = BricksOf(*RowsManager::instance()->rows.front());
  }
  ASSERT_FALSE(first.empty()) << "a first row with a brick";
  const ColorsManager& colours = *ColorsManager::instance();
  for (Brick* brick : first) {
    EXPECT_EQ(brick->spriteRenderer->GetColor(), colours.brickColorOnMaxLife);
    EXPECT_EQ(brick->lifeText->GetColor(), colours.brickTextColorOnMaxLife);
  }
  // The volley may destroy some of these bricks. A Ref tests false once its brick is gone, where
  // the raw pointers in first would dangle.
  std::vector<engine::Ref<Brick>> older(first.begin(), first.end());
  Aim(0, 60);
  ASSERT_TRUE(FinishTurn());
  Frames(8);
  ASSERT_EQ(ScoreHandler::instance()->score, 2);
  for (Brick* brick : BricksOf(*RowsManager::instance()->rows.back()))
    EXPECT_EQ(brick->spriteRenderer->GetColor(), colours.brickColorOnMaxLife) << "the new row";
  for (engine::Ref<Brick>& brick : older)
    if (brick && brick->life == 1) {
      EXPECT_EQ(brick->spriteRenderer->GetColor(), colours.brickColorOnMinLife);
      EXPECT_EQ(brick->lifeText->GetColor(), colours.brickTextColorOnMinLife);
    }
}

}  // namespace
}  // namespace ball_shooter
