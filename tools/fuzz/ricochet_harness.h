#pragma once
// Drives a stored Ricochet entry through load, use and save, the way the game does, and traps on any
// broken promise: a load that neither reads nor falls back, or a saved entry that does not read back the
// same. The fuzzers feed it raw stream bytes; the ordinary tests replay what they found.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/support/base64.h"
#include "engine/support/ticks.h"
#include "framework/core/log.h"
#include "ricochet/data/level.h"
#include "ricochet/data/nrbf/format.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"

#include "../support/ricochet_data_world.h"

namespace Ricochet::fuzzing {

// The data layer with small made-up tables.
class HarnessWorld : public tools::DataWorld {
 public:
  HarnessWorld()
      : DataWorld({.items = "m_id\tm_type\tm_price\nbomb\tBomb\t100\npart\tPart\t5\n",
                   .ships = "m_id\tm_type\tm_category\tm_upgrade\tm_requiredCount\n"
                            "falcon_1\tfalcon\tNormal\t1\t0\nfalcon_2\tfalcon\tNormal\t2\t0\n",
                   .achievements = "m_id\tm_category\tm_goal\tm_condition\nclear\tNormal\t5\tLEVEL_CLEAR\n"},
                  engine::CivilTime{2026, 3, 14, 21, 15, 0}, 1) {
    QIB::Log::SetLevel(QIB::Log::Level::Fatal);  // refusals are expected by the million; keep the runs fast
  }
  HarnessWorld(const HarnessWorld&) = delete;
  HarnessWorld& operator=(const HarnessWorld&) = delete;
  ~HarnessWorld() { QIB::Log::SetLevel(QIB::Log::Level::Trace); }
};

[[noreturn]] inline void Broken() {
  __builtin_trap();
}

// The player record: loaded from the bytes (or replaced), played with, saved, and read back unchanged.
inline void ExercisePlayerEntry(HarnessWorld& world, std::string_view bytes) {
  world.Store().SetString(PlayerManager::FILE_NAME, engine::Base64Encode(bytes));
  PlayerManager::Load();
  if (!PlayerManager::Record()) Broken();
  PlayerManager::ClearLevel(3, 2);
  PlayerManager::GetClearState(2);
  PlayerManager::GetClearInfo(1);
  PlayerManager::AddItem("bomb", 1);
  PlayerManager::FindItem(Data::ItemType::Bomb);
  PlayerManager::ConsumeItem("part", 1);
  PlayerManager::AddLauncher("falcon");
  PlayerManager::UpgradeLauncher("falcon", "falcon_2");
  PlayerManager::HasUpgradebleLauncher();
  PlayerManager::HasBuildableLauncher();
  PlayerManager::UpdateBestScore("stage", 5);
  PlayerManager::AddCumulativeScore("classic", 7);
  PlayerManager::DailyCheck();
  PlayerManager::CheckedDay();
  PlayerManager::GetLauncher();
  PlayerManager::Save();
  std::string saved = world.Store().GetString(PlayerManager::FILE_NAME, "");
  try {
    if (Player::Deserialize(saved).Serialize() != saved) Broken();
  } catch (const Nrbf::FormatError&) {
    Broken();
  }
  PlayerManager::Initialize();
}

// The saved classic game: read (or refused), played with, saved, and read back unchanged.
inline void ExerciseLevelEntry(HarnessWorld& world, std::string_view bytes) {
  using Marmote::MereJoy::Tessel::Level;
  world.Store().SetString(Level::FILE_NAME, engine::Base64Encode(bytes));
  std::unique_ptr<Level> level = Level::Load();
  if (!level) return;
  level->IsClear();
  level->GetLastRowIndex();
  for (std::int32_t row = -1; row <= level->MaxRow(); ++row) {
    level->IsClear(row);
    level->GetSlot(row, 4);
  }
  level->Clear(0);
  level->AddBall(1);
  Level::Save(*level);
  std::unique_ptr<Level> again = Level::Load();
  if (!again || again->ToBytes() != level->ToBytes()) Broken();
  level->Destroy();
}

}  // namespace Ricochet::fuzzing
