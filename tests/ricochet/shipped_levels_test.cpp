#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "board_fixture.h"
#include "headless_round.h"
#include "level_bot.h"
#include "ricochet/round/cell_ids.h"

namespace Ricochet::testing {
namespace {

using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;

std::filesystem::path LevelFolder(const char* mode) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  return std::filesystem::path(root ? root : ".") / "ricochet/levels" / mode;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string LevelPath(const char* mode, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "level_%07d.txt", number);
  return (LevelFolder(mode) / name).string();
}

class ShippedLevels : public BoardWorld {
 protected:
  // Every file of a mode, by its level number; a file that does not read fails the test.
  std::map<int, LevelData> ReadMode(const char* mode) {
    std::map<int, LevelData> levels;
    for (const auto& entry : std::filesystem::directory_iterator(LevelFolder(mode))) {
      if (entry.path().extension() != ".txt") continue;
      LevelData data = LevelData::Parse(ReadText(entry.path()), entry.path().string());
      EXPECT_EQ(LevelPath(mode, data.m_levelIndex), entry.path().string()) << "numbered as its file";
      levels.emplace(data.m_levelIndex, std::move(data));
    }
    return levels;
  }
  static bool RowEmpty(const LevelData& data, int row) {
    if (row >= data.MaxRow()) return true;
    for (const auto& slot : data[row].m_slots)
      if (slot.m_type != 0) return false;
    return true;
  }
  static int CountOf(const LevelData& data, int row, std::int32_t id) {
    int count = 0;
    if (row < data.MaxRow())
      for (const auto& slot : data[row].m_slots)
        count += slot.m_type == id ? 1 : 0;
    return count;
  }
};

// Every level reads, is numbered 1 to the mode's count without a gap, names only cells that exist and
// builds on the board.
TEST_F(ShippedLevels, EveryLevelReadsAndBuildsWithKnownCells) {
  const std::map<const char*, int> counts{{"stage", 100}, {"classic", 100}, {"ball100", 10}};
  for (const auto& [mode, count] : counts) {
    std::map<int, LevelData> levels = ReadMode(mode);
    ASSERT_EQ(static_cast<int>(levels.size()), count) << mode;
    EXPECT_EQ(levels.begin()->first, 1) << mode;
    EXPECT_EQ(levels.rbegin()->first, count) << mode;
    for (const auto& [number, data] : levels) {
      for (std::int32_t row = 0; row < data.MaxRow(); ++row) {
        for (const auto& slot : data[row].m_slots) {
          if (slot.m_type > 0) {
            EXPECT_NE(Level::FindCell(slot.m_type), nullptr) << mode << number << " id " << slot.m_type;
          }
        }
      }
      if (data.m_bossId > 0) {
        EXPECT_NE(Level::FindCell(data.m_bossId), nullptr) << mode << number;
      }
      Play(ReadText(LevelPath(mode, number)));
      EXPECT_GT(board->EntityCount(), 0u) << mode << number;
    }
  }
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

// Stages open on four empty rows, start with 30 to 60 balls, show the aiming hint in the first five, have a
// boss on every tenth with its square left open, and are rated against a base score.
TEST_F(ShippedLevels, StagesKeepTheirModesRules) {
  int inBallRange = 0;
  for (const auto& [number, data] : ReadMode("stage")) {
    SCOPED_TRACE("stage " + std::to_string(number));
    EXPECT_EQ(data.m_mode, Mode::Stage);
    for (int row = 0; row < 4; ++row)
      EXPECT_TRUE(RowEmpty(data, row)) << "row " << row;
    inBallRange += data.m_initialBallCount >= 30 && data.m_initialBallCount <= 60 ? 1 : 0;
    EXPECT_EQ(data.m_helperPosition.x > -100 && data.m_helperPosition.y > -100, number <= 5);
    EXPECT_EQ(data.m_bossId > 0, number % 10 == 0);
    if (data.m_bossId > 0) {
      EXPECT_EQ(data.m_bossId, CellId::Boss);
      EXPECT_GT(data.m_bossDurability, 0);
      for (int row = 6; row <= 8; ++row)
        for (int column = 3; column <= 5; ++column)
          EXPECT_EQ(data[row].m_slots[static_cast<size_t>(column)].m_type, 0) << column << "," << row;
    }
    EXPECT_GT(data.m_baseScore, 0);
    for (std::int32_t row = 0; row < data.MaxRow(); ++row)
      EXPECT_EQ(CountOf(data, row, CellId::Boss), 0) << "the boss is a setting, never a cell";
  }
  EXPECT_GE(inBallRange, 90);
}

// Classic levels share one starting ball count, have no boss, and offer an extra ball in nearly every row.
TEST_F(ShippedLevels, ClassicLevelsKeepTheirModesRules) {
  std::set<std::int32_t> ballCounts;
  for (const auto& [number, data] : ReadMode("classic")) {
    SCOPED_TRACE("classic " + std::to_string(number));
    EXPECT_EQ(data.m_mode, Mode::Classic);
    EXPECT_EQ(data.m_bossId, 0);
    ballCounts.insert(data.m_initialBallCount);
    int rows = 0, withBall = 0;
    for (int row = 0; row < data.MaxRow(); ++row) {
      if (RowEmpty(data, row)) continue;
      ++rows;
      withBall += CountOf(data, row, CellId::ExtraBall) > 0 ? 1 : 0;
      EXPECT_LE(CountOf(data, row, CellId::ExtraBall), 1) << "row " << row;
    }
    EXPECT_GE(withBall * 10, rows * 8) << withBall << " of " << rows << " rows";
  }
  EXPECT_EQ(ballCounts.size(), 1u);
}

// A hundred-ball level is one volley of a hundred balls at the ten rows the board shows.
TEST_F(ShippedLevels, HundredBallLevelsKeepTheirModesRules) {
  for (const auto& [number, data] : ReadMode("ball100")) {
    SCOPED_TRACE("ball100 " + std::to_string(number));
    EXPECT_EQ(data.m_mode, Mode::Ball100);
    EXPECT_EQ(data.m_initialBallCount, 100);
    EXPECT_EQ(data.m_bossId, 0);
    EXPECT_LE(data.GetTopRow(), 9);
    EXPECT_FALSE(RowEmpty(data, data.GetTopRow()));
  }
}

// The aiming bot's runs replayed on the real board, as the levels' tool plays them: a stage it clears with
// no item is cleared again, by the same run, on a board of the shipped tables.
TEST(StageReplays, TheBotClearsSampleStagesWithNoItem) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(root, nullptr);
  LevelBot::HeadlessRound round(root);
  for (int number : {1, 10, 57, 100}) {
    SCOPED_TRACE("stage " + std::to_string(number));
    std::string text = ReadText(LevelPath("stage", number));
    bool cleared = false;
    for (int run = 0; run < 8 && !cleared; ++run) {
      LevelBot::Outcome outcome = round.Run(text, LevelBot::StyleOf(number, run));
      EXPECT_TRUE(outcome.decided) << "run " << run;
      cleared = outcome.cleared;
    }
    EXPECT_TRUE(cleared);
  }
  EXPECT_EQ(round.Errors(), 0);
}

}  // namespace
}  // namespace Ricochet::testing
