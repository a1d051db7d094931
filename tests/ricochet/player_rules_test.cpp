/*
 * Checks the rules PlayerManager applies to a loaded record: stages, attendance, coins, items,
 * ships and scores. Each test calls the manager and then checks its answers, the record, the coins
 * or the log. The fixture loads the record first and counts UpdateAssets messages, so the coin
 * test can tell a refused payment from one that went through.
 */
#include <gtest/gtest.h>

#include "ricochet/data/event_messenger.h"
#include "ricochet/fixture.h"

namespace Ricochet {
namespace {

class Rules : public testing::RicochetWorld {
 protected:
  // Listening starts after Load, so messages sent while loading are not counted.
  Rules() {
    Load();
    EventMessenger::AddListener(Message::UpdateAssets, QIB::Sys::Listener::Tagged(this, [this] { ++assetUpdates; }));
  }
  // The listener holds this fixture's address; left in the shared table it could be called after
  // the fixture is gone.
  ~Rules() override { QIB::Sys::EventTable::Clear(); }
  void SetDay(int year, int month, int day) {
    clock.SetLocalTicks(engine::ToTicks({year, month, day, 12, 0, 0}).value());
  }
  int assetUpdates = 0;
};

TEST_F(Rules, ClearingAStageFillsTheSequenceAndKeepsTheBestGrade) {
  PlayerManager::ClearLevel(2, 1);
  // Stages 1 and 2 are already on record, so this adds 3, 4 and 5, which matches the 3 returned.
  EXPECT_EQ(PlayerManager::ClearLevel(5, 2), 3);
  ASSERT_EQ(Record().m_stageRecords.size(), 5u);
  EXPECT_EQ(Record().m_stageRecords[2].m_level, 3);
  EXPECT_EQ(Record().m_stageRecords[2].m_result, 0);
  PlayerManager::ClearLevel(5, 1);
  EXPECT_EQ(Record().m_stageRecords[4].m_result, 2);
  // Four records remain: stage 4 is clear, 5 is the next to play and 6 is out of reach.
  Record().m_stageRecords.pop_back();
  EXPECT_EQ(PlayerManager::GetClearState(5), Player::Stage::State::Play);
  EXPECT_EQ(PlayerManager::GetClearState(6), Player::Stage::State::NoPlay);
  EXPECT_EQ(PlayerManager::GetClearState(4), Player::Stage::State::Clear);
  EXPECT_EQ(PlayerManager::GetClearInfo(0), nullptr);
  EXPECT_EQ(PlayerManager::GetClearInfo(5), nullptr);
  EXPECT_EQ(PlayerManager::GetLastLevel(), 4);
}

TEST_F(Rules, AttendanceComparesOnlyTheDayOfTheMonth) {
  SetDay(2026, 2, 3);
  EXPECT_TRUE(PlayerManager::DailyCheck());
  EXPECT_FALSE(PlayerManager::DailyCheck());
  SetDay(2026, 3, 3);
  EXPECT_FALSE(PlayerManager::IsNewDailyCheck());
  EXPECT_FALSE(PlayerManager::DailyCheck());
  // The reward cycle has seven days, so nine checks stand at day 9 - 7 = 2, with 3 next.
  Record().m_checkedDays = 9;
  EXPECT_EQ(PlayerManager::CheckedDay(), 2);
  EXPECT_EQ(PlayerManager::NextDay(), 3);
}

TEST_F(Rules, CoinsArePaidOnlyWhenThereAreEnough) {
  hub_services::PlayerDataManager::Instance(engine)->SetTotalgold(99);
  EXPECT_FALSE(PlayerManager::ConsumeGamePoint(100));
  EXPECT_EQ(assetUpdates, 0);
  EXPECT_TRUE(PlayerManager::ConsumeGamePoint(99));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(assetUpdates, 1);
  PlayerManager::AddReward(Data::Reward(Data::RewardType::StarPoint, "", 5));
  EXPECT_EQ(assetUpdates, 2);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(Rules, ItemsAreAddedByKnownIdAndConsumedWhenOwned) {
  PlayerManager::AddItem("nothing", 3);
  EXPECT_TRUE(Logged("Invalid item reference - id: nothing"));
  PlayerManager::AddItem("part", 2);
  EXPECT_EQ(PlayerManager::FindItem(Data::ItemType::Part)->m_refId, "part");
  EXPECT_FALSE(PlayerManager::ConsumeItem("part", 3));
  // Works only if the refused call for 3 took nothing from the 2 owned.
  EXPECT_TRUE(PlayerManager::ConsumeItem("part", 2));
  EXPECT_FALSE(PlayerManager::HasItem(Data::ItemType::Part));
  EXPECT_EQ(PlayerManager::GetItemCount("part"), 0);
}

TEST_F(Rules, ShipsAreAddedUpgradedAndReportedAsProgress) {
  PlayerManager::AddLauncher("owl");
  EXPECT_EQ(achievements->FindAchievement("ships_normal")->m_point, 2);  // falcon and owl are both Normal
  PlayerManager::AddLauncher("nowhere");
  EXPECT_TRUE(Logged("Invalid launcher id - nowhere"));
  EXPECT_EQ(Record().m_launcherInventory.size(), 2u);
  PlayerManager::AddLauncher("hawk");
  for (auto& launcher : Record().m_launcherInventory)
    launcher->m_upgrade = launcher->m_typeId == "falcon" ? 1 : launcher->m_typeId == "owl" ? 3 : 2;
  Record().m_launcherInventory[1]->m_upgrade = 4;   // owl
  PlayerManager::UpgradeLauncher("hawk", "owl_3");  // hawk goes from 2 to 3
  // The goal counts ships of grade 3 or more: owl at 4 and hawk at 3 make two.
  EXPECT_EQ(achievements->FindAchievement("grade_3")->m_point, 2);
  EXPECT_EQ(PlayerManager::SetLauncher("kite"), nullptr);
  EXPECT_EQ(PlayerManager::SetLauncher("owl")->m_typeId, "owl");
  EXPECT_EQ(Record().m_launcher, "owl");
}

TEST_F(Rules, FreeBuildsAndUpgradesAreSeen) {
  EXPECT_FALSE(PlayerManager::HasBuildableLauncher());   // hawk and owl need parts
  EXPECT_FALSE(PlayerManager::HasUpgradebleLauncher());  // falcon 2 needs parts
  PlayerManager::AddLauncher("hawk");
  EXPECT_TRUE(PlayerManager::HasUpgradebleLauncher());  // hawk 2 is free
}

TEST_F(Rules, ScoresKeepTheBestAndWrapTheSum) {
  EXPECT_EQ(PlayerManager::UpdateBestScore("stage", 50), 50u);
  EXPECT_EQ(PlayerManager::UpdateBestScore("stage", 20), 50u);
  PlayerManager::AddCumulativeScore("stage", 4294967290u);
  // Unsigned 32-bit wrap: 4294967290 + 10 = 4294967300, less 4294967296, is 4. The best score of
  // 50 is not part of the sum.
  EXPECT_EQ(PlayerManager::AddCumulativeScore("stage", 10), 4u);
  EXPECT_EQ(PlayerManager::GetBestScore("classic"), 0u);
}

}  // namespace
}  // namespace Ricochet
