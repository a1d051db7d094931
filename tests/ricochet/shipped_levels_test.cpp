#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "board_fixture.h"

namespace Ricochet::testing {
namespace {

class ShippedLevels : public BoardWorld {};

// Every level the game ships reads, names only cells that exist, and builds on the board.
TEST_F(ShippedLevels, EveryLevelReadsAndBuildsWithKnownCells) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(root, nullptr);
  int files = 0;
  for (const char* mode : {"stage", "classic", "ball100"}) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(root) / "ricochet/levels" / mode)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      LevelData data = LevelData::Parse(text.str(), entry.path().string());
      for (std::int32_t row = 0; row < data.MaxRow(); ++row) {
        for (const auto& slot : data[row].m_slots) {
          if (slot.m_type > 0) {
            EXPECT_NE(Level::FindCell(slot.m_type), nullptr) << entry.path() << " id " << slot.m_type;
          }
        }
      }
      if (data.m_bossId > 0) {
        EXPECT_NE(Level::FindCell(data.m_bossId), nullptr) << entry.path();
      }
      Play(text.str());
      EXPECT_GT(board->EntityCount(), 0u) << entry.path();
      ++files;
    }
  }
  EXPECT_EQ(files, 42);
  EXPECT_EQ(engine.CaughtErrors(), 0);
}

}  // namespace
}  // namespace Ricochet::testing
