// The Ricochet player record of a long-played game (100 stages, every ship, an entry for every
// achievement) saved and loaded by the player manager, beside the bare stream writing and reading.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/support/ticks.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"

#include "../support/ricochet_data_world.h"

namespace {

using namespace Ricochet;

// Builds table text for ships and achievements, plays a rich record into PlayerManager once, and
// times four operations on it. World() holds that single record for all the benchmarks and is
// called ahead of each timed loop, so building it stays off the clock. Save and Load time the
// whole path, ToBytes and FromBytes the stream inside it.
constexpr int kShipTypes = 20;
constexpr int kAchievements = 120;

// Twenty types with five grades each give 100 tab-separated rows. The cells must follow the
// header's column order, and the ids, such as ship3_2 for type 3 at grade 2, are the ones the
// constructor builds again for its upgrades.
std::string ShipRows() {
  std::string text =
      "m_id\tm_type\tm_category\tm_alignment\tm_nameTag\tm_templateName\tm_spriteName\tm_ability\tm_upgrade\t"
      "m_requiredItem\tm_requiredCount\n";
  for (int type = 0; type < kShipTypes; ++type)
    for (int grade = 1; grade <= 5; ++grade)
      text += "ship" + std::to_string(type) + "_" + std::to_string(grade) + "\tship" + std::to_string(type) +
              "\tGuided\t" + std::to_string(type) + "\tship_name_" + std::to_string(type) + "\tShip" +
              std::to_string(type) + "\tship" + std::to_string(type) + "\t1.5\t" + std::to_string(grade) +
              "\tpart\t10\n";
  return text;
}

std::string AchievementRows() {
  std::string text =
      "m_id\tm_category\tm_order\tm_group\tm_nameTag\tm_descTag\tm_goal\tm_rewardType\tm_rewardValue\t"
      "m_rewardCount\tm_condition\tm_param1\tm_param2\n";
  for (int i = 0; i < kAchievements; ++i) {
    // Of the 120 rows 0 to 89 are Normal, 90 to 109 Daily and 110 to 119 Weekly.
    const char* category = i < 90 ? "Normal" : i < 110 ? "Daily" : "Weekly";
    // Normal rows share group 0, the others spread over groups 1 to 5: row 92 gets 92 % 5 + 1 = 3.
    int group = i < 90 ? 0 : i % 5 + 1;
    // The last cell, i % 10, takes the values 0 to 9 that the constructor's LEVEL_CLEAR loop
    // passes beside "stage".
    text += "achievement_" + std::to_string(i) + "\t" + category + "\t" + std::to_string(i) + "\t" +
            std::to_string(group) + "\tach_name_" + std::to_string(i) + "\tach_desc_" + std::to_string(i) +
            "\t100\tItem\tbomb\t3\tLEVEL_CLEAR\tstage\t" + std::to_string(i % 10) + "\n";
  }
  return text;
}

class LongPlayedRecord : public tools::DataWorld {
 public:
  LongPlayedRecord()
      : DataWorld({.items = "m_id\tm_category\tm_type\tm_icon\tm_nameTag\tm_price\n"
                            "bomb\tAction\tBomb\tbomb\titem_bomb\t100\n"
                            "part\tConsume\tPart\tpart\titem_part\t10\n",
                   .ships = ShipRows(),
                   .achievements = AchievementRows()},
                  engine::CivilTime{2026, 3, 14, 21, 15, 0}, 3) {
    // Created before the play below, which reaches the manager through Instance().
    engine.CreateObject("main").Add<AchievementsManager>();
    engine.FlushCreated();
    PlayerManager::Load();
    PlayerManager::ClearLevel(100, 3);
    PlayerManager::AddItem("bomb", 40);
    PlayerManager::AddItem("part", 900);
    for (int type = 0; type < kShipTypes; ++type) {
      PlayerManager::AddLauncher("ship" + std::to_string(type));
      // Grades are climbed one at a time up to 1 + type % 5: type 7 is upgraded to grades 2 and 3,
      // while type 5 gets no upgrade. The record thus holds ships of every grade.
      for (int grade = 2; grade <= 1 + type % 5; ++grade)
        PlayerManager::UpgradeLauncher("ship" + std::to_string(type),
                                       "ship" + std::to_string(type) + "_" + std::to_string(grade));
    }
    // Each call passes an amount of 7, against the goal of 100 in every achievement row.
    for (int i = 0; i < 10; ++i)
      AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::LEVEL_CLEAR, 7,
                                                             {"stage", std::to_string(i)});
    PlayerManager::UpdateBestScore("stage", 123456);
    PlayerManager::UpdateBestScore("classic", 654321);
    // Leaves the finished record in the store, so the load benchmark has it to read even when run
    // alone.
    PlayerManager::Save();
  }
  // Runs before the DataWorld base is destroyed, while its store and engine still exist.
  ~LongPlayedRecord() { PlayerManager::Initialize(); }
  size_t StoredBytes() { return Store().GetString(PlayerManager::FILE_NAME, "").size(); }
};

LongPlayedRecord& World() {
  // Built on first use, whichever benchmark comes first, and kept until the program exits.
  static LongPlayedRecord world;
  return world;
}

void BM_SaveRecord(benchmark::State& state) {
  LongPlayedRecord& world = World();
  for ([[maybe_unused]] auto _ : state)
    PlayerManager::Save();
  // Read after the loop, so it measures the text that the last Save left in the store.
  state.counters["storedKiB"] = static_cast<double>(world.StoredBytes()) / 1024.0;
  state.counters["entries"] = static_cast<double>(PlayerManager::Record()->m_normalAchievements.size());
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMillisecond);

void BM_LoadRecord(benchmark::State& state) {
  World();
  for ([[maybe_unused]] auto _ : state)
    PlayerManager::Load();
  // Counted on the record after the last Load, so an empty result would show up as zero stages and
  // ships.
  state.counters["stages"] = static_cast<double>(PlayerManager::Record()->m_stageRecords.size());
  state.counters["ships"] = static_cast<double>(PlayerManager::Record()->m_launcherInventory.size());
}
BENCHMARK(BM_LoadRecord)->Unit(benchmark::kMillisecond);

// Baselines: the stream alone, without Base64, the store or the record's preparation.
void BM_WriteStreamOnly(benchmark::State& state) {
  World();
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(PlayerManager::Record()->ToBytes());
}
BENCHMARK(BM_WriteStreamOnly)->Unit(benchmark::kMillisecond);

void BM_ReadStreamOnly(benchmark::State& state) {
  World();
  // Serialized once outside the loop, so that only the decoding is timed.
  std::string bytes = PlayerManager::Record()->ToBytes();
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(Player::FromBytes(bytes));
}
BENCHMARK(BM_ReadStreamOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
