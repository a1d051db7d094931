/*
 * Checks level data from its editable form to the running level: bricks are placed in a LevelData,
 * written to and parsed from text, and instantiated into a level whose slots can hold live
 * entities. The last test loads level files through LevelManager on a second engine. Points are
 * given as column then row, while indexing an asset takes the row first, so the two orders
 * alternate throughout.
 */
#include <gtest/gtest.h>

#include "ricochet/data/level.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/fixture.h"

namespace Marmote::MereJoy::Tessel {
namespace {

using Ricochet::Point;

// A board entity as the level sees it.
class FakeCell : public engine::Component, public Ricochet::ISlotEntity {
 public:
  explicit FakeCell(bool destroyable) : m_destroyable(destroyable) {}
  bool IsDestroyableCell() const override { return m_destroyable; }

 private:
  bool m_destroyable;
};

// The tests use this world for its engine, on which they create entities.
class Levels : public Ricochet::testing::RicochetWorld {};

TEST_F(Levels, EmptyAssetCopiesEveryRowAndNamesFilesWithSevenDigits) {
  LevelData asset;
  EXPECT_EQ(asset.GetTopRow(), LevelData::FIELD_ROW - 1);
  EXPECT_EQ(asset.GetBottomRow(), 0);
  EXPECT_EQ(asset.Instantiate()->MaxRow(), LevelData::FIELD_ROW);
  EXPECT_EQ(LevelData::MakeFileName(1), "level_0000001");
  EXPECT_EQ(LevelData::MakeFileName(12), "level_0000012");
}

// The brick at column 3, row 4 spans columns 3 to 4 and rows 4 to 5. Its anchor slot holds type 7,
// and the other three hold -7 plus the anchor's point, which is how FindSlot gets from {4, 5} back
// to the anchor.
TEST_F(Levels, ACellOfTwoByTwoCoversItsSlotsAndClearsAsOne) {
  LevelData asset;
  asset.SetBrick({3, 4}, 7, 2, 2, true);
  EXPECT_EQ(asset[4].m_slots[3].m_type, 7);
  EXPECT_EQ(asset[4].m_slots[3].m_durability, 5);
  for (Point covered : {Point{4, 4}, Point{3, 5}, Point{4, 5}}) {
    EXPECT_EQ(asset[covered.y].m_slots[static_cast<size_t>(covered.x)].m_type, -7);
    EXPECT_EQ(asset[covered.y].m_slots[static_cast<size_t>(covered.x)].m_point, (Point{3, 4}));
  }
  EXPECT_EQ(asset.FindSlot({4, 5}), &asset[4].m_slots[3]);
  auto level = asset.Instantiate();
  EXPECT_EQ(level->GetSlot(4, 4)->m_cell, 0);  // covered slots are empty at run time
  // Clearing by a covered corner has to empty the anchor and the other covered slots too.
  asset.Clear(Point{4, 5});
  for (Point slot : {Point{3, 4}, Point{4, 4}, Point{3, 5}, Point{4, 5}})
    EXPECT_EQ(asset[slot.y].m_slots[static_cast<size_t>(slot.x)].m_type, 0);
  // Width 2 from column 8 would need column 9, so the whole brick is refused, not cut short.
  asset.SetBrick({8, 0}, 7, 2, 1, true);  // past the ninth column: nothing
  EXPECT_TRUE(asset[0].IsEmpty());
  asset.Clear(Point{9, 40});  // outside the level: nothing
}

TEST_F(Levels, RowsAreClearUnlessADestroyableCellOrAnUnlinkedSlotHoldsOne) {
  // The last text line is row 0, so cell 3 lands in column 0 and cell 4 in column 8 of that row.
  LevelData asset = LevelData::Parse("rows\n. . . . . . . . .\n3:2 . . . . . . . 4:1\n", "t");
  auto level = asset.Instantiate();
  EXPECT_FALSE(level->IsClear(0));  // cells without a live entity count
  engine::Object& holder = engine.CreateObject("cells");
  auto& supporter = holder.Add<FakeCell>(false);
  auto& brick = holder.Add<FakeCell>(true);
  level->SetEntity(0, 0, &supporter);
  level->SetEntity(0, 8, &supporter);
  // The row counts as clear although its cells are still 3 and 4, because both entities are
  // indestructible.
  EXPECT_TRUE(level->IsClear(0));
  level->SetEntity(0, 8, &brick);
  EXPECT_FALSE(level->IsClear());
  EXPECT_EQ(level->GetLastRowIndex(), 0);
  // Clear takes the column first, whereas SetEntity above takes the row first.
  level->Clear(8, 0);
  EXPECT_TRUE(level->IsClear());
  // The supporter in column 0 remains but does not count, so no row is left and the index is -1.
  EXPECT_EQ(level->GetLastRowIndex(), -1);
  EXPECT_TRUE(level->IsClear(-3));
  EXPECT_EQ(level->GetSlot(Point{0, 99}), nullptr);
  auto held = level->GetSlot(0, 0);
  level->Destroy();
  EXPECT_EQ(level->MaxRow(), 0);
  EXPECT_EQ(held->m_cell, 3);  // a cell's slot outlives the level
}

// Lines count from 1, and the message must begin with the file name and line, which rfind at
// position 0 checks. The cases include a bad number, an unknown mode, a short row, a missing rows
// section, an unknown keyword and a negative value.
TEST_F(Levels, FileFaultsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* where;
  };
  for (const Case& c : {Case{"mode stage\nballs x\nrows\n", "f.txt:2:"}, Case{"mode arcade\nrows\n", "f.txt:1:"},
                        Case{"rows\n1:1 . .\n", "f.txt:2:"}, Case{"rows\n. . . . . . . . ^0,5\n", "f.txt:2:"},
                        Case{"level 3\n", "f.txt:1:"}, Case{"speed 3\nrows\n", "f.txt:1:"},
                        Case{"rows\n1:-2 . . . . . . . .\n", "f.txt:2:"}}) {
    try {
      LevelData::Parse(c.text, "f.txt");
      ADD_FAILURE() << c.text;
    } catch (const LevelFileError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.where, 0), 0u) << error.what();
    }
  }
}

TEST_F(Levels, TextFormReadsBack) {
  LevelData asset;
  asset.m_mode = LevelData::Mode::Ball100;
  asset.m_levelIndex = 4;
  asset.m_bossId = 9;
  asset.m_bossDurability = 300;
  // Covers columns 1 to 3 and rows 2 to 3, so slot 3 of row 3 is the far corner, read back below
  // as -5.
  asset.SetBrick({1, 2}, 5, 3, 2, false);
  asset.GetValidRow(0).Set(0, 2, 17);
  asset.GetValidRow(0).m_slots[0].m_param = "a";
  LevelData again = LevelData::Parse(asset.ToText(), "t");
  EXPECT_EQ(again.ToText(), asset.ToText());
  // Equal texts alone would not reveal a field that ToText leaves out, so some fields are checked
  // directly.
  EXPECT_EQ(again.m_mode, LevelData::Mode::Ball100);
  EXPECT_EQ(again[3].m_slots[3].m_type, -5);
  EXPECT_EQ(again[0].m_slots[0].m_param, "a");
}

// A grid point read off a position truncates toward zero, as the board's columns and rows do.
TEST(GridPoint, TruncatesTowardZeroAndReadsAsText) {
  Ricochet::Math::Point fromFloats(2.9f, -1.7f);
  EXPECT_EQ(fromFloats, (Ricochet::Point{2, -1}));
  EXPECT_EQ(fromFloats.ToString(), "2, -1");
  // Rounding down would give -1 for -0.5; truncation gives 0.
  EXPECT_EQ(Ricochet::Point(engine::Vec2{-0.5f, 3.99f}), (Ricochet::Point{0, 3}));
  Ricochet::Point moved;
  moved.Set(4, 7);
  EXPECT_EQ(moved.column(), 4);
  EXPECT_EQ(moved.row(), 7);
  EXPECT_EQ(moved.ToVector(), (engine::Vec2{4, 7}));
}

TEST_F(Levels, CatalogueLoadsTheSampleLevelsAndRefusesUnknownOnes) {
  engine::Services services = MakeServices();
  services.assetRoot = std::getenv("PENTACADE_ASSETS") ? std::getenv("PENTACADE_ASSETS") : "assets";
  engine::Engine withAssets(services);
  // The context is static, so it is pointed at the second engine before the catalogue is created
  // there.
  QIB::Sys::Context::Bind(withAssets);
  auto& catalogue = withAssets.CreateObject("Levels").Add<Ricochet::LevelManager>();
  // The first value is the highest level, so stage level 4 is reported as unavailable below.
  catalogue.m_stageInfo = {3, "stage"};
  catalogue.m_classicInfo = {1, "classic"};
  EXPECT_EQ(catalogue.PathOf(catalogue.m_stageInfo, 3), "ricochet/levels/stage/level_0000003.txt");
  auto first = catalogue.LoadLevel(LevelData::Mode::Stage, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_levelIndex, 1);
  auto second = catalogue.LoadLevel(LevelData::Mode::Stage, 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(first->m_levelIndex, 1);  // the first player's hold keeps it whole
  // Multi was given no level info here, so it has no levels; a refusal returns null and leaves no
  // caught error.
  EXPECT_EQ(catalogue.LoadLevel(LevelData::Mode::Multi, 1), nullptr);
  EXPECT_EQ(catalogue.LoadLevel(LevelData::Mode::Stage, 999), nullptr);
  EXPECT_EQ(catalogue.GetMaxLevel(LevelData::Mode::Multi), 0);
  EXPECT_FALSE(catalogue.IsAvailableLevel(LevelData::Mode::Stage, 4));
  EXPECT_EQ(withAssets.CaughtErrors(), 0);
  withAssets.ActiveScene().Unload();
  // The second engine is local to this test, so the context must return to the fixture's engine
  // before it is destroyed.
  QIB::Sys::Context::Bind(engine);
}

}  // namespace
}  // namespace Marmote::MereJoy::Tessel
