/*
 * Checks the player record: how it is created, loaded, saved, clamped and reloaded. The Record
 * fixture joins the memory store of ProtectedStore with an engine, and Relaunch drops the record
 * and builds another over the same store, so a value seen after it must have come from the store.
 * Some entries are plain integers, read here through store, and the others go through
 * ProtectedPrefs. Values put straight into fields last only if a save follows before the next
 * reload.
 */
#include "hub_services/player_data_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"
#include "hub_services/protected_fixture.h"

namespace hub_services {
namespace {

// The store and its binding belong to the base class, so they outlive both this destructor and the
// engine in world.
class Record : public testing::ProtectedStore {
 protected:
  ~Record() override {
    // Instance only looks and may return null, so a test that never made a record passes through
    // here without creating one.
    if (PlayerDataManager* manager = PlayerDataManager::Instance(world.engine)) manager->GetObject().Destroy();
    world.Frames(1);
  }
  // Another run of the program: a new engine, so a new record, over the same store.
  PlayerDataManager& Relaunch() {
    // The engine goes on; only the record is replaced. Destroy needs a frame to empty the slot,
    // otherwise inter would hand back the old record. References taken before this call are dead
    // afterwards.
    if (PlayerDataManager* manager = PlayerDataManager::Instance(world.engine)) manager->GetObject().Destroy();
    world.Frames(1);
    Restart();
    return PlayerDataManager::inter(world.engine);
  }
  engine::testing::EngineFixture world;
};

TEST_F(Record, LivesOnOnePersistentObjectAndItsSlotEmptiesWithIt) {
  EXPECT_EQ(PlayerDataManager::Instance(world.engine), nullptr);
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  EXPECT_EQ(&PlayerDataManager::inter(world.engine), &manager);
  EXPECT_EQ(manager.GetObject().Name(), "PlayerDataManager");
  EXPECT_EQ(&manager.GetObject().GetScene(), &world.engine.PersistentScene());
  manager.GetObject().Destroy();
  world.Frames(1);
  EXPECT_EQ(PlayerDataManager::Instance(world.engine), nullptr);
  EXPECT_NE(&PlayerDataManager::inter(world.engine), nullptr);
}

TEST_F(Record, AWriteBeforeAnyLoadKeepsTheStoredRecord) {
  store->SetInt("NEW_TotalGold", 500);
  ProtectedPrefs::SetInt("NEW_TotalDiamond", 40);
  // The first touch of the record is a write. It must load before it saves, or the defaults of 0
  // would overwrite the 500 and the 40.
  PlayerDataManager::inter(world.engine).SetRank(2);
  PlayerDataManager& again = Relaunch();
  EXPECT_EQ(again.Totalgold(), 500);
  EXPECT_EQ(again.Totaldiamond(), 40);
  EXPECT_EQ(again.Rank(), 2);
}

TEST_F(Record, AFreshInstallationLoadsTheDefaults) {
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  EXPECT_EQ(manager.SFX(), 1);
  EXPECT_EQ(manager.Music(), 1);
  EXPECT_EQ(manager.Totalgold(), 0);
  EXPECT_EQ(manager.Ranking(), 0.0f);
  EXPECT_EQ(manager.Playdate(), "");
  for (const RecordField& field : RecordFields()) {
    // The type test guards std::get<int>, which throws for a float or string field. Plain entries
    // are left out because the two switches default to 1.
    if (field.storage == RecordStorage::Protected && std::holds_alternative<int PlayerRecord::*>(field.member)) {
      EXPECT_EQ(std::get<int>(ValueOf(manager.fields, field)), 0) << field.property;
    }
  }
}

TEST_F(Record, PropertyWritesReachTheirEntriesAtOnce) {
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  manager.SetTotalgold(1250);
  EXPECT_EQ(store->GetInt("NEW_TotalGold", 0), 1250) << "coins are a plain integer";
  manager.SetRanking(37.5f);
  manager.SetBallshighscore(1234);
  manager.SetPlaydate("2026-03-14T21:15:00+01:00");
  manager.SetMusic(0);
  // Asking the same record would only show its fields; a new one has to read the entries.
  PlayerDataManager& again = Relaunch();
  EXPECT_EQ(again.Ranking(), 37.5f);
  EXPECT_EQ(again.Ballshighscore(), 1234);
  EXPECT_EQ(again.Playdate(), "2026-03-14T21:15:00+01:00");
  EXPECT_EQ(again.Music(), 0);
  EXPECT_EQ(ProtectedPrefs::GetInt("BALLS_HIGHSCORE"), 1234);
}

TEST_F(Record, ReadingASwitchReloadsFieldsChangedWithoutASave) {
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  manager.SetTotaldiamond(9);
  // Changed behind the setters, so nothing is stored. The SFX read below must come first: its
  // reload brings back the stored 9 and the 0.
  manager.fields.Totaldiamond = 99;
  manager.fields.Totalgold = 99;
  EXPECT_EQ(manager.SFX(), 1);
  EXPECT_EQ(manager.Totaldiamond(), 9);
  EXPECT_EQ(manager.Totalgold(), 0);
}

TEST_F(Record, SavingAnUnchangedRecordChangesNoEntry) {
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  manager.Save();
  // The commit clears the pending mark, so a mark after the second save could only come from that
  // save.
  store->Commit();
  manager.Save();
  EXPECT_FALSE(store->HasPendingChanges());
  manager.SetDiamond(3);
  EXPECT_TRUE(store->HasPendingChanges());
}

TEST_F(Record, SetValidateClampsAndSavesOnlyAChange) {
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  store->Commit();
  manager.SetValidate(manager.fields.Playtime, 0);
  EXPECT_FALSE(store->HasPendingChanges());
  manager.SetValidate(manager.fields.Playtime, -5);
  EXPECT_FALSE(store->HasPendingChanges()) << "-5 clamps to the 0 already there";
  // The only one of the three calls that differs from the stored 0 after clamping, so the only one
  // that writes.
  manager.SetValidate(manager.fields.Playtime, 30);
  EXPECT_EQ(ProtectedPrefs::GetInt("NEW_playtime"), 30);
}

TEST_F(Record, AnUnreadablePlainEntryLoadsAsItsDefault) {
  // 1LL << 40 does not fit an int; cut to 32 bits it would read as 0 and switch the sound off, so
  // the default of 1 has to win.
  store->SetInt("NEW_SFX", 1LL << 40);
  store->SetString("NEW_MUSIC", "protected text from an older version");
  PlayerDataManager& manager = PlayerDataManager::inter(world.engine);
  EXPECT_EQ(manager.SFX(), 1);
  EXPECT_EQ(manager.Music(), 1);
}

TEST_F(Record, BalancesStayInRangeWhateverWasStoredOrAdded) {
  struct Case {
    std::int64_t storedGold;
    int storedDiamonds;
    int gold;
    int diamonds;
  };
  // A value that fits an int is clamped to 0 through kMaxBalance, while gold beyond an int is
  // unreadable and becomes 0, not the maximum.
  const Case cases[] = {
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), kMaxBalance, kMaxBalance},
      {std::numeric_limits<std::int64_t>::max(), kMaxBalance + 1, 0, kMaxBalance},  // unreadable gold
      {-5, -5, 0, 0},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 0, 0},
      {1234, 56, 1234, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedGold);
    store->SetInt("NEW_TotalGold", c.storedGold);
    ProtectedPrefs::SetInt("NEW_TotalDiamond", c.storedDiamonds);
    PlayerDataManager& record = Relaunch();
    EXPECT_EQ(record.Totalgold(), c.gold);
    EXPECT_EQ(record.Totaldiamond(), c.diamonds);
    // A reward on a full balance keeps it full; a direct change of the fields is kept in range at the save.
    record.SetTotalgold(record.Totalgold() + 1'000'000);
    // The load has already clamped this to kMaxBalance; added to the largest int that was stored,
    // the sum would overflow.
    record.fields.Totaldiamond += 1'000'000;
    record.Save();
    EXPECT_EQ(store->GetInt("NEW_TotalGold", -1), std::min(c.gold + 1'000'000, kMaxBalance));
    // Relaunch destroys the object behind record, so this has to be the last use in the round.
    EXPECT_EQ(Relaunch().Totaldiamond(), std::min(c.diamonds + 1'000'000, kMaxBalance));
  }
}

TEST(RecordFields, EveryFieldHasItsOwnPropertyAndEntry) {
  std::set<std::string> properties, entries;
  for (const RecordField& field : RecordFields()) {
    properties.insert(field.property);
    entries.insert(field.entry);
  }
  // A set drops duplicates, so equal sizes prove that no two fields share a name or overwrite each
  // other's entry. A new field changes all three numbers.
  EXPECT_EQ(RecordFields().size(), 52u);
  EXPECT_EQ(properties.size(), 52u);
  EXPECT_EQ(entries.size(), 52u);
}

}  // namespace
}  // namespace hub_services
