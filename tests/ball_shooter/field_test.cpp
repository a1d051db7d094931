// Pick-ups, lasers and rows on a field laid out by hand, with balls fired straight up through them.
#include <gtest/gtest.h>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/shooting/ball.h"
#include "engine/render/sprite_renderer.h"
#include "game_fixture.h"

namespace ball_shooter {
namespace {

// Rows and cells are laid at chosen places, balls are launched or a step down is started, and
// after some frames of 1/30 s the score, the record or the field is read. The helpers depend on
// each other: OnlyRow opens the game and comes first, Cell needs a row already at its height, and
// FireUp uses the same column centres as Cell. Rows and cells can be destroyed while frames run,
// so tests that expect this hold an engine::Ref, which reads false once its object is gone.
class Field : public testing::Game {
 protected:
  // An empty field but for one row at height y.
  Row& OnlyRow(float y) {
    Open();
    RowsManager::instance()->DestroyFirstRow();
    engine::Object& object = Prefabs::instance()->Instantiate("Row", &RowsGenerator::instance()->GetObject());
    Row& row = *object.Get<Row>();
    row.PlaceAt({0, y});
    // The row must be in the manager's list as well as in the scene, because the manager works
    // through this list.
    RowsManager::instance()->rows.emplace_back(row);
    return row;
  }
  // A cell of the template in column 0..6 of the row.
  RowObject& Cell(Row& row, const char* name, int column) {
    RowsGenerator& generator = *RowsGenerator::instance();
    engine::Object& cell = Prefabs::instance()->Instantiate(name, &row.GetObject());
    cell.GetTransform().SetLocalScale(generator.calculatedBrickScale);
    // The height is copied from the row here, so the row has to be placed before its cells.
    cell.GetTransform().SetPosition({ColumnX(column), row.GetTransform().Position().y});
    RowObject& content = *cell.Get<RowObject>();
    // The row counts its cells from this list; a cell left out of it would not keep the row alive
    // or be counted by CellCount.
    row.rowObjects.emplace_back(content);
    return content;
  }
  float ColumnX(int column) {
    const float side = RowsGenerator::instance()->brickSideSize(), gap = 0.05f;
    // Column centres lie side + gap apart. With a side of 0.742857, column 0 is at 0.05 - 2.8 +
    // 0.371429 = -2.378571, column 3 at 0 and column 6 at 2.378571.
    return gap + (-2.8f + side * 0.5f) + (side + gap) * static_cast<float>(column);
  }
  // count balls fired straight up from below the row, together, in column.
  void FireUp(int column, int count, float y = -2.5f) {
    // The balls start at one point in one frame and bypass ShootHandler, so they reach a cell in
    // the same physics step. That is what the tests of things taken once rely on.
    for (int i = 0; i < count; ++i) {
      engine::Object& ball = Prefabs::instance()->Instantiate("Ball", &BallsContainer::instance()->GetObject());
      ball.GetTransform().SetPosition({ColumnX(column), y});
      ball.Get<Ball>()->Shoot({0, 1});
    }
  }
};

TEST_F(Field, TwoBallsInOneStepTakeACoinOnce) {
  Row& row = OnlyRow(0);
  Cell(row, "Coin", 2);
  Record().SetTotalgold(10);
  Frames(1);
  FireUp(2, 2);
  // Taken before the frames run, since row may refer to a destroyed object afterwards.
  engine::Ref<Row> emptied = row;
  Frames(15);
  EXPECT_EQ(Record().Totalgold(), 11);
  EXPECT_FALSE(emptied) << "the row went once its last cell had";
}

TEST_F(Field, AnExtraBallTakenOnceAddsOneBall) {
  Row& row = OnlyRow(0);
  Cell(row, "PlusBonus", 3);
  Frames(1);
  FireUp(3, 2);
  Frames(15);
  // One ball at the start and one added make 2; counting the pick-up for both balls would give 3.
  EXPECT_EQ(ShootHandler::instance()->ammos, 2);
}

TEST_F(Field, ARowLaserHitsItsRowOnceForEachBallAndGoesAtTheNextStep) {
  Row& row = OnlyRow(0);
  RowObject& laser = Cell(row, "HorizontalBonus", 0);
  RowObject& brick = Cell(row, "Brick", 5);
  Frames(1);
  // The brick is in column 5 and the balls fly in column 0, so only the laser can lower its life:
  // 10 - 3 = 7.
  brick.brickComponent->life = brick.brickComponent->_totallife = 10;
  FireUp(0, 3);
  Frames(12);  // up through the laser, not yet back
  EXPECT_EQ(brick.brickComponent->life, 7);
  EXPECT_TRUE(laser.hasToBeDestroyedAtNextRowMoveDown);
  ASSERT_TRUE(FinishTurn());
  Frames(3);
  EXPECT_EQ(row.CellCount(), 1) << "the laser went with the step down; the brick stays";
}

TEST_F(Field, AColumnLaserReachesBricksInRowsFarBelow) {
  Row& top = OnlyRow(2.5f);
  Cell(top, "VerticalBonus", 4);
  engine::Object& object = Prefabs::instance()->Instantiate("Row", &RowsGenerator::instance()->GetObject());
  Row& low = *object.Get<Row>();
  low.PlaceAt({0, -2});
  // Inserted at the front to keep the list running from the lowest row to the highest, as new rows
  // are appended at the back.
  RowsManager::instance()->rows.insert(RowsManager::instance()->rows.begin(), low);
  RowObject& far = Cell(low, "Brick", 4);
  RowObject& aside = Cell(low, "Brick", 2);
  Frames(1);
  far.brickComponent->life = aside.brickComponent->life = 10;
  // The ball starts at height 0, above the low row at -2, and flies away from it. The hit on the
  // far brick can therefore come only from the laser at 2.5.
  FireUp(4, 1, 0);
  Frames(10);
  EXPECT_EQ(far.brickComponent->life, 9);
  EXPECT_EQ(aside.brickComponent->life, 10);
}

TEST_F(Field, TwoBallsOnABrickOfOneBreakItOnceForOnePoint) {
  Row& row = OnlyRow(0);
  Cell(row, "Brick", 1);
  Frames(1);
  engine::Ref<Row> emptied = row;
  FireUp(1, 2);
  Frames(20);
  EXPECT_EQ(ScoreHandler::instance()->newscore, 1);
  EXPECT_FALSE(emptied);
}

TEST_F(Field, APickUpBelowTheLineIsRemovedAndABrickEndsTheGame) {
  // This is the grid height eight steps below 3.4786: 3.4786 - 8 x 0.792857 = -2.864. One more
  // step takes the row to -3.657, over the line.
  Row& row = OnlyRow(-2.864f);  // the last safe row
  engine::Ref<RowObject> coin = Cell(row, "Coin", 0);
  Cell(row, "Brick", 6);
  Frames(2);
  row.StartMoveDown(*RowsManager::instance(), 0.792857f);
  Frames(30);
  EXPECT_FALSE(coin);
  EXPECT_TRUE(GUIManager::instance()->IsVideoShown());
}

TEST_F(Field, AnOverlappingStepDownKeepsTheRowOnTheGrid) {
  Row& row = OnlyRow(3.4786f);
  Cell(row, "Brick", 0);
  Frames(1);
  const float step = 0.792857f;
  row.StartMoveDown(*RowsManager::instance(), step);
  Frames(5);  // still moving
  // The second step begins while the first is under way. Measured from the row's momentary height
  // it would end too high; measured from the first step's target it ends at 3.4786 - 1.585714 =
  // 1.892886.
  row.StartMoveDown(*RowsManager::instance(), step);
  Frames(60);
  EXPECT_NEAR(row.GetTransform().Position().y, 3.4786f - 2 * step, 1e-4);
  EXPECT_FALSE(row.isScrollingDown);
}

TEST_F(Field, AnAllEmptyRowStaysInTheList) {
  // Unlike a row whose last cell was taken, this one never had a cell, and that alone must not
  // remove it.
  Row& row = OnlyRow(1);
  Frames(30);
  ASSERT_EQ(RowsManager::instance()->rows.size(), 1u);
  EXPECT_EQ(RowsManager::instance()->rows.front().Get(), &row);
}

// A cell is (5.6 - 0.05 x 8) / 7 = 0.742857 wide. A brick picture 2 units wide on a template scaled by 0.5
// measures 1 unit, so cells are scaled by 0.742857 x 0.5 / 1 and a brick is drawn one cell wide.
TEST_F(Field, CellsAreScaledByTheMeasuredWidthOfTheBrickTemplate) {
  engine->RegisterScene({"WideBricks",
                         [](engine::Scene& scene) {
                           BuildBallShooterScene(scene);
                           // The template is added after the scene has built its own "Brick", and
                           // the generator has to measure this one.
                           for (auto& root : scene.Roots())
                             if (auto* prefabs = root->Get<Prefabs>())
                               prefabs->Add({"Brick", [](engine::Object& brick) {
                                               brick.SetTag("Brick");
                                               engine::AddPicture(brick, "ball_shooter/brick", {2, 2}, 10);
                                               brick.GetTransform().SetLocalScale(0.5f);
                                               brick.Add<Brick>();
                                               brick.Add<RowObject>();
                                             }});
                         },
                         {}});
  // Scenes are numbered in the order they are registered. The fixture registers 0 to 3, so this
  // one is 4, and Open, which loads 3, cannot be used.
  engine->LoadScene(4);
  Frames(2);
  RowsGenerator& generator = *RowsGenerator::instance();
  EXPECT_NEAR(generator.calculatedBrickScale.x, 0.742857f * 0.5f, 1e-5);
  EXPECT_NEAR(generator.calculatedBrickScale.y, 0.742857f * 0.5f, 1e-5);
  Row& row = *RowsManager::instance()->rows.front();
  engine::Object& cell = Prefabs::instance()->Instantiate("Brick", &row.GetObject());
  cell.GetTransform().SetLocalScale(generator.calculatedBrickScale);
  // LossyScale includes the parents' scales, so this is the width on the field: 2 x 0.371429 =
  // 0.742857.
  const float drawn = cell.Get<engine::SpriteRenderer>()->LocalBounds().w * cell.GetTransform().LossyScale().x;
  EXPECT_NEAR(drawn, 0.742857f, 1e-5);
  EXPECT_EQ(engine->CaughtErrors(), 0);
}

}  // namespace
}  // namespace ball_shooter
