/*
 * Checks that settings and the player's profile survive a trip through tagged key-value storage,
 * and that edited, old or malformed data falls back to defaults. The fixture puts an in-memory
 * store behind the static Storage and resets the one shared GameUser, so no test sees another's
 * values. Profile tests write JSON through Storage, load it into that shared user and look at its
 * members. The remaining tests cover the parsing of tables and a dictionary that is saved as two
 * parallel lists.
 */
#include <gtest/gtest.h>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/serializable_dictionary.h"
#include "ball_drop/data/storage.h"
#include "ball_drop/data/tables.h"
#include "engine/support/md5.h"
#include "platform/preferences.h"

namespace ball_drop {
namespace {

class Stored : public ::testing::Test {
 protected:
  Stored() {
    Storage::Init(*store, "VelvetOrbsTumbleX");
    GameUser::Reset();
  }
  // A profile text stored with its right tag.
  void StoreProfile(const std::string& text) { Storage::WriteConfig(Storage::kUseInfo, text); }
  // Declared after the constructor but filled before its body runs, so Init already has a store to
  // work with.
  std::unique_ptr<platform::PreferenceStore> store = platform::MakeMemoryPreferences();
};

TEST_F(Stored, AValueIsKeptBesideItsTagAndAnEditedOneReadsAsTheDefault) {
  Storage::WriteConfig(Storage::kSound, "true");
  EXPECT_EQ(store->GetString("key_sound", ""), "true");
  // The salt is the string given to Init, written twice; the tag is the MD5 of the value with one
  // salt on each side.
  std::string salt = "VelvetOrbsTumbleXVelvetOrbsTumbleX";
  EXPECT_EQ(store->GetString("key_sound_s", ""), engine::Md5Hex(salt + "true" + salt));
  EXPECT_EQ(Storage::ReadConfig(Storage::kSound, "false"), "true");
  // Goes straight to the store, past WriteConfig, so the tag still belongs to the old value.
  store->SetString("key_sound", "false");
  EXPECT_EQ(Storage::ReadConfig(Storage::kSound, "true"), "true") << "an edited value is not believed";
  // A second read with another default shows that the answer above was the default and not the
  // value first written.
  EXPECT_EQ(Storage::ReadConfig(Storage::kSound, "x"), "x");
  EXPECT_EQ(Storage::ReadConfig(Storage::kVersion, "null"), "1.0") << "start-up writes the version";
}

TEST_F(Stored, AProfileReadsBackAsItWasSaved) {
  GameUser& user = GameUser::Instance();
  user.bestRecord = 1234;
  user.dataRecordsList = {{"2026-03-14 21:15", 65.5f, 1234}};
  user.keepSkins = {16777215, 3};
  user.otherGamesClick = {-1};
  user.dataDotsList = {{true}, {false}};
  user.dataBlocksList = {{2, {3, 4}, true, 77}};
  user.dataPropsList = {{1, {0, 2}, false}};
  user.lastRecord = 88;
  GameUser::Save();
  // Taken before Reset clears the shared user. Comparing whole texts covers each member that
  // ToJson writes.
  std::string saved = user.ToJson();
  GameUser::Reset();
  ASSERT_TRUE(GameUser::ReadFromLocal());
  EXPECT_EQ(GameUser::Instance().ToJson(), saved);
  EXPECT_EQ(saved.find("{\"guideStep\":0,\"alreadyRate\":false,\"bestRecord\":1234"), 0u) << "members in field order";
}

TEST_F(Stored, AnOldProfileLosesOnlyItsSavedGameAndIsWrittenAgainAtOnce) {
  // Version 1 with both kinds of data: the record, balls, skins and history must stay, while the
  // dots and the last* members belong to the saved game and must go.
  StoreProfile(R"({"version":1,"bestRecord":500,"curSkills":7,"keepSkins":[5],"dataRecordsList":[{"score":9}],
                  "dataDotsList":[{"isDouble":false}],"lastRecord":40,"lastNewGameStatus":false})");
  ASSERT_TRUE(GameUser::ReadFromLocal());
  GameUser& user = GameUser::Instance();
  EXPECT_EQ(user.bestRecord, 500);
  EXPECT_EQ(user.curSkills, 7);
  EXPECT_EQ(user.keepSkins, std::vector<std::int32_t>{5});
  EXPECT_EQ(user.dataRecordsList.size(), 1u);
  EXPECT_TRUE(user.dataDotsList.empty());
  // The text says false, so true here shows the member went back to its starting value.
  EXPECT_TRUE(user.lastNewGameStatus);
  EXPECT_EQ(user.lastRecord, 0);
  // Nothing here calls Save, so the newer version in storage was written by ReadFromLocal itself.
  EXPECT_NE(Storage::ReadConfig(Storage::kUseInfo, "").find("\"version\":2"), std::string::npos);
}

TEST_F(Stored, BadProfilesAreReadSafely) {
  struct Case {
    const char* what;
    const char* text;
    std::int64_t best;  // -1 where the profile reads as fresh
    bool keepsSnapshot;
  };
  // One bad entry discards the whole saved game but leaves bestRecord at 9. Shape 7 and column 6
  // are refused, while shape 3 and column 5 in the last case are accepted.
  const Case cases[] = {
      {"not JSON", "{\"bestRecord\":", -1, false},
      {"not an object", "[1,2]", -1, false},
      {"members of the wrong kind", R"({"bestRecord":"x","curSkills":1.5,"keepSkins":{}})", -1, false},
      {"a shape out of range",
       R"({"bestRecord":9,"dataDotsList":[{}],"dataBlocksList":[{"typeIndex":7,"colRow":{"x":1,"y":1},"number":3}]})",
       9, false},
      {"a cell out of range",
       R"({"bestRecord":9,"dataDotsList":[{}],"dataPropsList":[{"typeIndex":1,"colRow":{"x":6,"y":1}}]})", 9, false},
      {"a good snapshot",
       R"({"bestRecord":9,"dataDotsList":[{}],"dataBlocksList":[{"typeIndex":3,"colRow":{"x":5,"y":2},"number":3}]})",
       9, true},
  };
  for (const Case& c : cases) {
    GameUser::Reset();
    StoreProfile(c.text);
    // Reading succeeds even for text that is not JSON; the damage shows only in the members.
    ASSERT_TRUE(GameUser::ReadFromLocal()) << c.what;
    const GameUser& user = GameUser::Instance();
    EXPECT_EQ(user.bestRecord, c.best) << c.what;
    // No case holds a usable curSkills, since 1.5 is not taken as a whole number, so the starting
    // 3 stays.
    EXPECT_EQ(user.curSkills, 3) << c.what;
    EXPECT_EQ(user.HasLastGame(), c.keepsSnapshot) << c.what;
  }
}

TEST_F(Stored, ASkinOutsideTheTableIsTheFirst) {
  // The first line is a heading, which leaves two skins, 0 and 1, and puts 12 past the end.
  DotSkins::Load(CSVReader::Parse("h\n0|0|0|1|#FFFFFF|0.2|a\n1|2|5|1|#FFFFFF|0.2|a\n"));
  StoreProfile(R"({"curSkin":12})");
  ASSERT_TRUE(GameUser::ReadFromLocal());
  EXPECT_EQ(GameUser::Instance().curSkin, 0);
}

TEST_F(Stored, TheHistoryKeepsTheNewestThousand) {
  GameUser& user = GameUser::Instance();
  // Scores run from 0 to 1000, newest in front, so a last score of 1 means that only the record
  // with 0 was dropped.
  for (int i = 0; i < 1001; ++i)
    user.AddRecord({"", 1, i});
  ASSERT_EQ(user.dataRecordsList.size(), 1000u);
  EXPECT_EQ(user.dataRecordsList.front().score, 1000);
  EXPECT_EQ(user.dataRecordsList.back().score, 1) << "the oldest went";
}

TEST(Tables, SkinRowsAndTextLinesReadAsWritten) {
  // The 0 keeps the first line as data, where the calls without it skip a heading. Blank lines
  // give no row.
  CsvRows rows = CSVReader::Parse("a|b\n\nx|y\r\n\n", 0);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][1], "y\r") << "a carriage return stays in its field";
  DotSkins::Load(
      CSVReader::Parse("head\n0|0|0|1|#FFFFFF|0.2|a\n1|0|0|0|#000000|0.2|a\n2|2|5|0|#000000|0.2|a\n"
                       "3|1|20|1|#FF8800|0.3|sfx_dot_default\n"));
  const DotSkinInfo& skin = DotSkins::DotSkinInfos().at(3);
  EXPECT_EQ(skin.skinCode, 3);
  EXPECT_EQ(skin.skinType, DotSkinInfo::SkinSellType::VIDEO);
  EXPECT_EQ(skin.spendSkills, 20);
  EXPECT_TRUE(skin.acceptTrail);
  // The hex pair 88 is 136 of 255, and a colour written without alpha comes out opaque.
  EXPECT_EQ(skin.trailColor, (engine::Color{1, 136 / 255.0f, 0, 1}));
  EXPECT_FLOAT_EQ(skin.trailWidth, 0.3f);
  EXPECT_EQ(skin.sfxColldide, "sfx_dot_default");
}

}  // namespace
}  // namespace ball_drop

namespace ball_drop {
namespace {

TEST(Tables, ADictionaryGoesThroughItsListsAndBack) {
  DictionaryStrInt written;
  // Added out of order on purpose: the map sorts its keys, and each value must land at the same
  // index as its key.
  written["b"] = 2;
  written["a"] = 1;
  written.StoreLists();
  EXPECT_EQ(written.keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(written.values, (std::vector<int>{1, 2}));
  DictionaryStrInt read;
  // Must be gone after loading, which shows that LoadLists replaces the contents and does not
  // merge into them.
  read["stale"] = 9;
  read.keys = {"a", "b", "a"};
  read.values = {1, 2, 3};
  read.LoadLists();
  EXPECT_EQ(read, (std::map<std::string, int>{{"a", 3}, {"b", 2}})) << "a later key wins";
  read.keys.push_back("unpaired");
  try {
    read.LoadLists();
    ADD_FAILURE() << "a key without a value was taken";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "there are 4 keys and 3 values after deserialization. Make sure that both key and value types are "
                 "serializable.");
  }
}

}  // namespace
}  // namespace ball_drop
