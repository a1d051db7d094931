/*
 * Loads the shipped item, achievement, daily reward and text tables into a test world and checks
 * that ids in one table lead to real rows in another. The fixture's constructor reads the files,
 * initialises a table manager with them and keeps read-only pointers to items, goals and texts.
 * The tests walk the rows and hand rewards and text ids to the two helpers, whose messages name
 * the row at fault. Wrong data thus fails here, without a screen being opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/world.h"
#include "ricochet/data/rows.h"
#include "ricochet/data/tables.h"

namespace Ricochet {
namespace {

// Falls back to the relative directory "assets" when the variable is unset, so the result then
// depends on the working directory. A file that cannot be opened gives an empty string instead of
// an exception; the checks on rows and counts have to catch it.
std::string Shipped(const char* name) {
  const char* root = std::getenv("PENTACADE_ASSETS");
  std::ifstream in(std::filesystem::path(root ? root : "assets") / "ricochet/tables" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The achievement, daily reward, item and text tables the game ships.
class ShippedRewards : public QIB::testing::World {
 protected:
  ShippedRewards() {
    engine::Object& system = engine.CreateObject("System");
    auto& tables = system.Add<QIB::Table::TableManager>();
    using QIB::Table::TableAsset;
    tables.m_tables = {TableAsset::Of<Data::ItemTable>("items", Shipped("items.tsv")),
                       TableAsset::Of<Data::AchievementTable>("achievements", Shipped("achievements.tsv")),
                       TableAsset::Of<Data::DailyRewardTable>("daily", Shipped("daily_rewards.tsv")),
                       TableAsset::Of<QIB::Table::TextTable>("texts", Shipped("texts.tsv"))};
    engine.FlushCreated();
    tables.Initialize();
    items = Data::GetTable<Data::ItemTable>();
    goals = Data::GetTable<Data::AchievementTable>();
    texts = QIB::Table::TextTable::Instance();
  }
  // Coins, or ship parts: owned items are never spent, so no other reward is of use.
  void ExpectUsable(const Data::Reward& reward, const std::string& where) {
    if (reward.m_type == Data::RewardType::GamePoint) {
      EXPECT_GT(reward.m_count, 0) << where;
      return;
    }
    // A fatal check in a helper returns from the helper only, so the calling test goes on to its
    // next row. The one on the item keeps a null pointer from being read.
    ASSERT_EQ(reward.m_type, Data::RewardType::Item) << where;
    const Data::Item* item = items->FindRow(reward.m_value);
    ASSERT_NE(item, nullptr) << where << " names " << reward.m_value;
    EXPECT_EQ(item->Type, Data::ItemType::Part) << where;
    EXPECT_GT(reward.m_count, 0) << where;
  }
  void ExpectText(const std::string& id, const std::string& where) {
    EXPECT_NE(texts->FindRow(id), nullptr) << where << " has no text " << id;
  }

  const Data::ItemTable* items = nullptr;
  const Data::AchievementTable* goals = nullptr;
  const QIB::Table::TextTable* texts = nullptr;
};

TEST_F(ShippedRewards, EveryGoalIsReportedNamedInTextsChainedToARealRowAndPaysCoinsOrShipParts) {
  ASSERT_TRUE(goals && items && texts);
  ASSERT_GT(goals->Count(), 0);
  // The words a DESTROY goal may carry as its first parameter.
  const std::set<std::string> destroyed{"normal", "moving", "all"};
  for (int i = 0; i < goals->Count(); ++i) {
    const Data::Achievement& row = *goals->Row(i);
    EXPECT_NE(row.Category, AchievementCategory::Unknown) << row.m_id;
    EXPECT_NE(row.Condition, AchievementCondition::_UNKNOWN) << row.m_id;
    EXPECT_NE(row.Condition, AchievementCondition::ASSET_COLLECT) << row.m_id << ": nothing reports it";
    EXPECT_GT(row.m_goal, 0) << row.m_id;
    ExpectText(row.m_nameTag, row.m_id);
    ExpectText(row.m_descTag, row.m_id);
    if (row.Condition == AchievementCondition::DESTROY) {
      EXPECT_TRUE(destroyed.count(row.Parameter[0])) << row.m_id;
    }
    if (!row.m_required.empty()) {
      // One link is checked per row; as the loop visits each row, longer chains are covered link
      // by link.
      const Data::Achievement* before = goals->FindRow(row.m_required);
      ASSERT_NE(before, nullptr) << row.m_id;
      EXPECT_EQ(before->Category, row.Category) << row.m_id;
    }
    // FAIL returns from the test, which keeps an empty reward from being dereferenced on the next
    // line.
    if (!row.Reward) FAIL() << row.m_id << " pays nothing";
    ExpectUsable(*row.Reward, row.m_id);
  }
}

TEST_F(ShippedRewards, DaysAndWeeksHaveFiveOptionalGroupsOrMoreAndAGroupMissionForAllTheirMissions) {
  struct Period {
    AchievementCategory category;
    const char* groupId;
    AchievementCondition counted;
  };
  for (const Period& period :
       {Period{AchievementCategory::Daily, "daily_group", AchievementCondition::DAILY_MISSION},
        Period{AchievementCategory::Weekly, "weekly_group", AchievementCondition::WEEKLY_MISSION}}) {
    // Missions can share a group number, so sets count groups, not missions: groups 1, 1, 2 and -1
    // give two optional and one compulsory. Group 0, which the group mission itself must have,
    // lands in neither.
    std::set<std::int32_t> optional, compulsory;
    for (const Data::Achievement* row : goals->GetList(period.category)) {
      if (row->m_group > 0) optional.insert(row->m_group);
      if (row->m_group < 0) compulsory.insert(row->m_group);
    }
    EXPECT_GE(optional.size(), 5u) << period.groupId;
    const Data::Achievement* group = goals->FindRow(period.groupId);
    ASSERT_NE(group, nullptr) << period.groupId;
    EXPECT_EQ(group->m_group, 0);
    EXPECT_EQ(group->m_order, 0);
    EXPECT_EQ(group->Condition, period.counted);
    // Three optional missions are drawn, then one of every compulsory group.
    EXPECT_EQ(group->m_goal, static_cast<std::int32_t>(3 + compulsory.size())) << period.groupId;
  }
}

TEST_F(ShippedRewards, SevenDailyRewardsOneADayInOrder) {
  const auto* days = Data::GetTable<Data::DailyRewardTable>();
  ASSERT_NE(days, nullptr);
  // Fatal, because the loop reads seven rows without checking them for null.
  ASSERT_EQ(days->Count(), 7);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(days->Row(i)->m_day, i + 1);
    ExpectUsable(days->Row(i)->Reward, days->Row(i)->m_id);
  }
}

}  // namespace
}  // namespace Ricochet
