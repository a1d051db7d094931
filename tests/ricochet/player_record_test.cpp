/*
 * Takes the player's record through its whole trip: Load reads or creates it, PlayerManager
 * changes it, Save writes it as text under "ricochet.player", and Player::Deserialize or
 * Player::FromBytes turns text or bytes back into a record. The later tests damage it, through
 * Record() or in the bytes, and then read it again. Three outcomes are told apart: a bad field is
 * mended, a null entry is dropped, and a store that cannot be read is set aside and replaced.
 */
#include <gtest/gtest.h>

#include "engine/support/base64.h"
#include "ricochet/data/nrbf/format.h"
#include "ricochet/data/nrbf/graph.h"
#include "ricochet/fixture.h"

namespace Ricochet {
namespace {

class PlayerRecord : public testing::RicochetWorld {};

TEST_F(PlayerRecord, FirstStartGivesSuppliesAndTheDefaultShipAndSaves) {
  Load();
  // No Save is called here, so the key can only come from Load itself writing the new record.
  EXPECT_TRUE(store->HasKey("ricochet.player"));
  EXPECT_EQ(PlayerManager::GetItemCount("bomb"), 3);
  EXPECT_EQ(Coins(), 200);
  ASSERT_EQ(Record().m_launcherInventory.size(), 1u);
  EXPECT_EQ(Record().m_launcherInventory[0]->m_typeId, "falcon");
  EXPECT_EQ(Record().m_launcherInventory[0]->m_upgrade, 1);
  EXPECT_EQ(Record().m_launcher, "falcon");
  EXPECT_EQ(Record().m_uniqueId.size(), 36u);
}

TEST_F(PlayerRecord, StoredLoadedAndStoredAgainKeepsEveryMember) {
  Load();
  // Clearing stage 3 first also creates stages 1 and 2, which is why three stage records are
  // expected below, with the grade 2 at index 2.
  PlayerManager::ClearLevel(3, 2);
  // Above 2147483647, the largest signed 32-bit value, so a score read back as signed would fail.
  PlayerManager::UpdateBestScore("classic", 4000000000u);
  PlayerManager::AddCumulativeScore("classic", 17);
  PlayerManager::UpdateBestLevel("classic", 55);
  PlayerManager::AddLauncher("hawk");
  // The name goes in with a capital and is expected back as "bonus_1": claimed names are kept in
  // lower case.
  PlayerManager::SaveRewardClaimed("Bonus_1");
  Record().m_claimedRecord[4] = true;
  achievements->IncrementAchievements(AchievementCondition::DESTROY, 7, {"all"});
  PlayerManager::Save();
  std::string first = store->GetString("ricochet.player", "");
  Player again = Player::Deserialize(first);
  // The next check compares whole texts, so a single differing member fails it; the save time is
  // therefore set to the live record's first.
  again.m_lastSavedTime = Record().m_lastSavedTime;
  EXPECT_EQ(again.Serialize(), first);
  EXPECT_EQ(again.m_stageRecords.size(), 3u);
  EXPECT_EQ(again.m_stageRecords[2].m_result, 2);
  EXPECT_EQ(again.m_scoreRecords[0]->m_score, 4000000000u);
  EXPECT_EQ(again.m_launcherInventory[1]->Reference->m_ability, 1.0f);
  EXPECT_EQ(again.m_rewarded, std::vector<std::string>{"bonus_1"});
  EXPECT_TRUE(again.m_claimedRecord.at(4));
  ASSERT_FALSE(again.m_normalAchievements.empty());
  EXPECT_EQ(again.m_itemInventory[0]->Reference->Type, Data::ItemType::Bomb);
}

TEST_F(PlayerRecord, TheStreamNamesTheClassesAndMembersAsStored) {
  Load();
  achievements->IncrementAchievements(AchievementCondition::DESTROY, 1, {"all"});
  std::string bytes = Record().ToBytes();
  // These names are part of the stored format, so renaming a C++ type or member must not change
  // them. The search is for plain substrings: it shows that a name occurs, not where or how often.
  for (const char* name : {"Ricochet.Player",
                           "Ricochet.Player+Stage",
                           "Ricochet.Player+Item",
                           "Ricochet.Player+Launcher",
                           "Ricochet.Player+Achievement",
                           "Ricochet.Player+Achievement+State",
                           "Ricochet.Data.Item",
                           "Ricochet.Data.Ship",
                           "Ricochet.Data.Achievement",
                           "Ricochet.Data.Reward",
                           "Ricochet.Data.RewardType",
                           "Ricochet.Data.ItemCategory",
                           "Ricochet.Data.ItemType",
                           "Ricochet.Data.ShipCategory",
                           "Ricochet.AchievementCondition",
                           "Ricochet.AchievementCategory",
                           "m_uniqueId",
                           "m_launcherInventory",
                           "m_weeklyAchievements",
                           "<Reference>k__BackingField",
                           "<IsUpdated>k__BackingField",
                           "<Parameter>k__BackingField",
                           "Element+m_id",
                           "value__"})
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  Nrbf::Graph graph = Nrbf::Parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  EXPECT_EQ(graph.rootId, 1);
}

TEST_F(PlayerRecord, TrailingZeroBytesAreIgnored) {
  Load();
  // The count form of the constructor is needed: a string built from a literal of zeros would end
  // at the first one.
  std::string bytes = Record().ToBytes() + std::string(64, '\0');
  EXPECT_EQ(Player::FromBytes(bytes).m_launcher, "falcon");
}

// One field out of its range costs that field, not the record: the player keeps the rest of the progress.
TEST_F(PlayerRecord, AFieldOutOfRangeIsMendedAndTheRestOfTheRecordKept) {
  Load();
  PlayerManager::ClearLevel(4, 2);
  PlayerManager::AddGamePoint(1000);
  Record().m_itemInventory[0]->m_count = -5;
  // Above the top grade of 3, so it is expected back as 3; the second stage 2 added below, with
  // grade 1, must not win over it.
  Record().m_stageRecords[1].m_result = 9;
  Record().m_stageRecords[3].m_level = 7;  // a gap after stage 3
  // Stage 2 again, with a worse grade, and two numbers no stage has.
  Record().m_stageRecords.insert(Record().m_stageRecords.end(), {{2, 1}, {0, 3}, {2000000000, 3}});
  Record().m_launcherInventory[0]->m_upgrade = 0;
  Record().m_checkedDays = -2;
  PlayerManager::Save();
  Load();
  EXPECT_EQ(Coins(), 1200);
  EXPECT_EQ(Record().m_itemInventory[0]->m_count, 0);
  // Stage 7 keeps its two stars, with stages 4 to 6 filled in ungraded as a clear beyond the next fills them.
  std::vector<std::pair<std::int32_t, std::int32_t>> stages;
  for (const Player::Stage& stage : Record().m_stageRecords)
    stages.emplace_back(stage.m_level, stage.m_result);
  EXPECT_EQ(stages, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                        {1, 0}, {2, 3}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 2}}));
  EXPECT_EQ(Record().m_launcherInventory[0]->m_upgrade, 1);
  EXPECT_EQ(Record().m_checkedDays, 0);
  // Only a record that cannot be read at all is set aside; a mended one just leaves a log line.
  EXPECT_FALSE(store->HasKey("ricochet.player.unreadable"));
  EXPECT_TRUE(Logged("Stored record mended: "));
}

// An empty entry in one of the record's lists holds nothing; the entries around it and the rest of the
// record are kept.
TEST_F(PlayerRecord, ANullEntryInAListIsDroppedAndTheRestOfTheRecordKept) {
  Load();
  PlayerManager::ClearLevel(2, 3);
  std::string bytes = Record().ToBytes();
  Nrbf::Graph graph = Nrbf::Parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  std::int32_t firstStage = 0;
  // Takes the first stage object in the stream, which is stage 1. The layout index is tested
  // before use because a negative one would fall outside the table.
  for (const Nrbf::Record& record : graph.records)
    if (record.kind == Nrbf::Record::Kind::Class && record.layout >= 0 &&
        graph.layouts[static_cast<size_t>(record.layout)].name == "Ricochet.Player+Stage" && !firstStage)
      firstStage = record.id;
  ASSERT_NE(firstStage, 0);
  // The list's reference to stage 1 becomes a null of the same length (a run of one null).
  std::string reference = {'\x09', static_cast<char>(firstStage & 0xFF), static_cast<char>((firstStage >> 8) & 0xFF),
                           static_cast<char>((firstStage >> 16) & 0xFF), static_cast<char>((firstStage >> 24) & 0xFF)};
  size_t at = bytes.find(reference);
  ASSERT_NE(at, std::string::npos);
  // The five bytes must occur once only, or the replacement could hit other data that happens to
  // look the same. Replacing five bytes by five keeps the stream's length.
  ASSERT_EQ(bytes.find(reference, at + 1), std::string::npos);
  bytes.replace(at, reference.size(), std::string{'\x0E', '\x01', '\0', '\0', '\0'});
  Player read = Player::FromBytes(bytes);
  // Stage 2 keeps its three stars in its own place, and stage 1 comes back ungraded.
  ASSERT_EQ(read.m_stageRecords.size(), 2u);
  EXPECT_EQ(read.m_stageRecords[0].m_result, 0);
  EXPECT_EQ(read.m_stageRecords[1].m_result, 3);
  EXPECT_EQ(read.m_launcher, "falcon");
  EXPECT_EQ(read.m_itemInventory.size(), Record().m_itemInventory.size());
  EXPECT_TRUE(Logged("Stored record mended: a null entry of m_stageRecords dropped"));
}

TEST_F(PlayerRecord, AnUnreadableStoreIsReplacedByANewSavedRecord) {
  for (const char* stored : {"not base64!", "AAAA", "AAEAAAD/////AQAAAAAAAAAL"}) {
    store->SetString("ricochet.player", stored);
    // Each pass must find its own log line, not one left by the pass before.
    lines.clear();
    Load();
    EXPECT_EQ(Record().m_launcher, "falcon") << stored;
    EXPECT_NE(store->GetString("ricochet.player", ""), stored);
    EXPECT_EQ(store->GetString("ricochet.player.unreadable", ""), stored);  // kept aside, not lost
    EXPECT_TRUE(Logged("Unreadable") || Logged("Base-64")) << stored;
  }
}

TEST_F(PlayerRecord, ShipWhoseRowsLeftTheTablesIsKeptAndTheDefaultFlies) {
  Load();
  Record().m_launcherInventory[0]->m_typeId = "gone";
  Record().m_launcherInventory[0]->m_shipId = "gone_1";
  Record().m_launcher = "gone";
  PlayerManager::Save();
  Load();
  ASSERT_EQ(Record().m_launcherInventory.size(), 2u);
  EXPECT_EQ(Record().m_launcherInventory[0]->m_typeId, "gone");
  // The ship stays owned although nothing in the tables matches it, so code that walks the
  // inventory must expect a null Reference. The second entry is the falcon, added because the
  // chosen ship could not be found.
  EXPECT_EQ(Record().m_launcherInventory[0]->Reference, nullptr);
  EXPECT_EQ(Record().m_launcher, "falcon");
}

}  // namespace
}  // namespace Ricochet
