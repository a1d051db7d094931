// The shared record over a store in which one entry at a time was emptied, retyped, garbled or pushed to
// an extreme: only that field falls back, the rest of the player's progress stays, and balances keep in range.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "hub_services/player_record.h"
#include "hub_services/protected_fixture.h"
#include "hub_services/protected_prefs.h"
#include "platform/preferences.h"

namespace hub_services {
namespace {

// A value for each field that no default has: integers from 100, decimals from 0.5, dates as text.
template <class T>
T Progress(size_t index) {
  // The index keeps values of one type apart, so a field loaded from another's entry is noticed:
  // index 3 gives 103, 3.5 or "2026-03-13".
  if constexpr (std::is_same_v<T, int>)
    return static_cast<int>(100 + index);
  else if constexpr (std::is_same_v<T, float>)
    return 0.5f + static_cast<float>(index);
  else
    return "2026-03-" + std::to_string(10 + index);
}

PlayerRecord WithProgress() {
  PlayerRecord record;
  // The type of each member pointer picks the kind of value. The result depends only on the order
  // of the table, so a test can build the same record again to compare with instead of passing it
  // around.
  for (size_t i = 0; i < RecordFields().size(); ++i)
    std::visit([&](auto member) { record.*member = Progress<std::decay_t<decltype(record.*member)>>(i); },
               RecordFields()[i].member);
  return record;
}

// The change is made directly on the store, beneath the protected layer, so it can leave data that
// a normal save would not write.
struct Damage {
  const char* name;
  std::function<void(platform::PreferenceStore&, const std::string&)> apply;
};
const Damage kDamages[] = {
    {"emptied", [](platform::PreferenceStore& store, const std::string& entry) { store.DeleteKey(entry); }},
    {"empty text", [](platform::PreferenceStore& store, const std::string& entry) { store.SetString(entry, ""); }},
    {"wrong type", [](platform::PreferenceStore& store, const std::string& entry) { store.SetFloat(entry, 2.5); }},
    {"garbage",
     [](platform::PreferenceStore& store, const std::string& entry) { store.SetString(entry, "\x01\xff*not=ours"); }},
    {"largest", [](platform::PreferenceStore& store,
                   const std::string& entry) { store.SetInt(entry, std::numeric_limits<std::int64_t>::max()); }},
    {"smallest", [](platform::PreferenceStore& store,
                    const std::string& entry) { store.SetInt(entry, std::numeric_limits<std::int64_t>::min()); }},
};

class DamagedRecord : public testing::ProtectedStore {
 protected:
  // A store holding the full record, as a player's would after some play, then one entry damaged and the
  // program started again.
  PlayerRecord LoadAfter(const Damage& damage, const std::string& entry) {
    // Wiping first keeps the damage of one case from reaching the next, as the same store serves
    // every round of the loops.
    store->DeleteAll();
    Restart();
    ProtectedPrefs::Init();
    SaveRecord(WithProgress());
    // Damaged after the save and before the restart, so that the load meets the entry as a new run
    // of the program would.
    damage.apply(*store, entry);
    Restart();
    PlayerRecord loaded;
    LoadRecord(loaded);
    return loaded;
  }
};

TEST_F(DamagedRecord, OneDamagedEntryResetsOnlyItsOwnField) {
  const PlayerRecord progress = WithProgress();
  for (const RecordField& damaged : RecordFields()) {
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(std::string(damaged.entry) + " " + damage.name);
      PlayerRecord loaded = LoadAfter(damage, damaged.entry);
      for (const RecordField& field : RecordFields()) {
        // Compared by address, which holds only while RecordFields() returns the same table on
        // each call; with a copy, the damaged field would be checked against its old value.
        if (&field == &damaged) continue;
        EXPECT_EQ(ValueOf(loaded, field), ValueOf(progress, field)) << field.property << " was lost";
      }
      RecordValue own = ValueOf(loaded, damaged);
      if (const int* whole = std::get_if<int>(&own)) {
        // The "largest" and "smallest" damages are 64-bit values that do not fit an int, so they
        // too must give the fallback and not the nearest limit.
        EXPECT_EQ(*whole, damaged.fallback);
      } else if (const float* decimal = std::get_if<float>(&own)) {
        EXPECT_EQ(*decimal, 0.0f);
      } else {
        EXPECT_EQ(std::get<std::string>(own), "");
      }
      SaveRecord(loaded);  // The next save mends the entry and leaves the others as they were.
      Restart();
      PlayerRecord again;
      LoadRecord(again);
      // Compared with what was loaded, not with the original progress, since the damaged field now
      // holds its fallback.
      for (const RecordField& field : RecordFields())
        EXPECT_EQ(ValueOf(again, field), ValueOf(loaded, field)) << field.property;
    }
  }
}

TEST_F(DamagedRecord, ADamagedKeyResetsOnlyTheProtectedFields) {
  const PlayerRecord progress = WithProgress();
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // The key is an entry of the store like the others, so the same list of damages applies to it.
    PlayerRecord loaded = LoadAfter(damage, testing::TestKeys().RAND_KEY);
    PlayerRecord defaults;
    for (const RecordField& field : RecordFields()) {
      // Plain fields do not depend on the key and keep their progress; the others are expected to
      // equal a newly made record.
      const PlayerRecord& expected = field.storage == RecordStorage::Plain ? progress : defaults;
      EXPECT_EQ(ValueOf(loaded, field), ValueOf(expected, field)) << field.property;
    }
  }
}

TEST_F(DamagedRecord, AnExtremeButReadableNumberIsKeptInRangeSoThatCountingOnCannotWrap) {
  for (const RecordField& field : RecordFields()) {
    if (!std::holds_alternative<int PlayerRecord::*>(field.member)) continue;
    // Unlike the 64-bit damages above, these fit an int, so they are read as real values and
    // limited, not replaced by the fallback.
    for (int extreme : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
      SCOPED_TRACE(std::string(field.entry) + " " + std::to_string(extreme));
      store->DeleteAll();
      Restart();
      ProtectedPrefs::Init();
      // The value is written by the route its field is stored through, so that the load can read
      // it and the limit is what gets tested.
      if (field.storage == RecordStorage::Plain) {
        store->SetInt(field.entry, extreme);
      } else {
        ProtectedPrefs::SetInt(field.entry, extreme);
      }
      PlayerRecord loaded;
      LoadRecord(loaded);
      int value = std::get<int>(ValueOf(loaded, field));
      bool balance =
          std::string_view(field.property) == "Totalgold" || std::string_view(field.property) == "Totaldiamond";
      // The two balances stop at zero and other whole numbers may go below it: the smallest int
      // loads as 0 for Totalgold, but as -kMaxBalance for a field that is not a balance.
      int lowest = balance ? 0 : -kMaxBalance;
      EXPECT_EQ(value, extreme > 0 ? kMaxBalance : lowest);
    }
  }
}

TEST_F(DamagedRecord, AnExtremeRankProgressIsKeptInRange) {
  // Close to the largest float yet still finite, so this tests the limit on a readable number and
  // not the handling of infinity.
  for (float extreme : {3e38f, -3e38f}) {
    store->DeleteAll();
    Restart();
    ProtectedPrefs::Init();
    ProtectedPrefs::SetFloat("NEW_ranking", extreme);
    PlayerRecord loaded;
    LoadRecord(loaded);
    EXPECT_EQ(loaded.Ranking, extreme > 0 ? static_cast<float>(kMaxBalance) : -static_cast<float>(kMaxBalance));
  }
}

}  // namespace
}  // namespace hub_services
