/*
 * Supplies the small tables and the ready-wired world that tests build on. Each table is
 * tab-separated text with a header row, and the ids in one table are used by others and by the
 * constructor, so they have to change together. The constructor binds storage first, then fills in
 * the table list, tuning values and notice hook, and only then flushes the created objects and
 * initialises the tables. Reading the player record is a separate step, Load. The destructor
 * undoes the static bindings so that nothing carries over into the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/world.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_prefs.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/options.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"

namespace Ricochet::testing {

// Made-up tables, enough for the rules: two items, two ships of several grades, a few achievements and
// missions, a 7-day attendance cycle and some texts.
inline const char* kItems =
    "m_id\tm_category\tm_type\tm_icon\tm_nameTag\tm_descTag\tm_price\n"
    "bomb\tAction\tBomb\ticon_bomb\titem_bomb\titem_bomb_desc\t100\n"
    "part\tConsume\tPart\ticon_part\titem_part\titem_part_desc\t50\n";
// One row per grade: m_type groups the rows of a ship, m_upgrade is the grade and m_requiredCount
// the parts it costs. The hangar tests rely on these numbers: building hawk with 12 parts leaves 2
// because hawk_1 costs 10, hawk_2 costs 0 and so is the free upgrade, and falcon_5 is the last
// grade.
inline const char* kShips =
    "m_id\tm_type\tm_category\tm_alignment\tm_open\tm_nameTag\tm_skillNameTag\tm_descTag\tm_templateName\t"
    "m_spriteName\tm_ability\tm_upgrade\tm_requiredItem\tm_requiredCount\n"
    "falcon_1\tfalcon\tNormal\t1\t1\tship_falcon\tskill_falcon\tdesc\tFalcon\tfalcon\t1.5\t1\tpart\t0\n"
    "falcon_2\tfalcon\tNormal\t1\t1\tship_falcon\tskill_falcon\tdesc\tFalcon\tfalcon\t2\t2\tpart\t5\n"
    "falcon_3\tfalcon\tNormal\t1\t1\tship_falcon\tskill_falcon\tdesc\tFalcon\tfalcon\t2.5\t3\tpart\t5\n"
    "falcon_4\tfalcon\tNormal\t1\t1\tship_falcon\tskill_falcon\tdesc\tFalcon\tfalcon\t3\t4\tpart\t5\n"
    "falcon_5\tfalcon\tNormal\t1\t1\tship_falcon\tskill_falcon\tdesc\tFalcon\tfalcon\t4\t5\tpart\t5\n"
    "hawk_1\thawk\tStraight\t2\t1\tship_hawk\tskill_hawk\tdesc\tHawk\thawk\t1\t1\tpart\t10\n"
    "hawk_2\thawk\tStraight\t2\t1\tship_hawk\tskill_hawk\tdesc\tHawk\thawk\t1\t2\tpart\t0\n"
    "owl_1\towl\tNormal\t3\t1\tship_owl\tskill_owl\tdesc\tOwl\towl\t1\t1\tpart\t10\n"
    "owl_2\towl\tNormal\t3\t1\tship_owl\tskill_owl\tdesc\tOwl\towl\t1\t2\tpart\t10\n"
    "owl_3\towl\tNormal\t3\t1\tship_owl\tskill_owl\tdesc\tOwl\towl\t1\t3\tpart\t10\n"
    "owl_4\towl\tNormal\t3\t1\tship_owl\tskill_owl\tdesc\tOwl\towl\t1\t4\tpart\t10\n";
// Empty fields still need their tabs, or later values slide into the wrong column. The goal of
// daily_group, 3, equals the number of other Daily rows, and platform_ads needs 2 views, which the
// hangar test reaches with one upgrade and one direct increment.
inline const char* kAchievements =
    "m_id\tm_category\tm_order\tm_group\tm_nameTag\tm_descTag\tm_goal\tm_rewardType\tm_rewardValue\t"
    "m_rewardCount\tm_condition\tm_param1\tm_param2\tm_param3\n"
    "clear_stage\tNormal\t1\t0\tach_clear\tach_clear_desc\t10\tGamePoint\t\t100\tLEVEL_CLEAR\tstage\t\t\n"
    "clear_7\tNormal\t2\t0\tach_clear7\tdesc\t1\tItem\tbomb\t2\tLEVEL_CLEAR\tstage\t7\t\n"
    "clear_classic\tNormal\t3\t0\tach_classic\tdesc\t1\t\t\t0\tLEVEL_CLEAR\tclassic\t\t\n"
    "destroy_all\tNormal\t4\t0\tach_destroy\tdesc\t100\tGamePoint\t\t10\tDESTROY\tall\t\t\n"
    "ships_normal\tNormal\t5\t0\tach_ships\tdesc\t5\tGamePoint\t\t10\tACQUIRE\tlauncher\tnormal\t\n"
    "grade_3\tNormal\t6\t0\tach_grade\tdesc\t5\tGamePoint\t\t10\tUPGRADE\tlauncher\t3\t\n"
    "platform_ads\tPlatform\t7\t0\tach_ads\tdesc\t2\t\t\t0\tAD_VIEW\t\t\t\n"
    "daily_a\tDaily\t1\t1\tdaily_a\tdesc\t1\tGamePoint\t\t5\tLEVEL_START\t\t\t\n"
    "daily_b\tDaily\t2\t2\tdaily_b\tdesc\t1\tGamePoint\t\t5\tSHARE\t\t\t\n"
    "daily_c\tDaily\t3\t-1\tdaily_c\tdesc\t1\tGamePoint\t\t5\tATTENDANCE\t\t\t\n"
    "daily_group\tDaily\t9\t0\tdaily_group\tdesc\t3\tGamePoint\t\t50\tDAILY_MISSION\t\t\t\n"
    "weekly_a\tWeekly\t1\t1\tweekly_a\tdesc\t3\tGamePoint\t\t20\tLEVEL_CLEAR\t\t\t\n"
    "weekly_group\tWeekly\t9\t0\tweekly_group\tdesc\t1\tGamePoint\t\t80\tWEEKLY_MISSION\t\t\t\n";
// Days 3 and 7 give items, which need an id in m_rewardValue; the GamePoint days leave that field
// empty.
inline const char* kDailyRewards =
    "m_id\tm_day\tm_rewardType\tm_rewardValue\tm_rewardCount\n"
    "d1\t1\tGamePoint\t\t10\nd2\t2\tGamePoint\t\t20\nd3\t3\tItem\tbomb\t1\nd4\t4\tGamePoint\t\t40\n"
    "d5\t5\tGamePoint\t\t50\nd6\t6\tGamePoint\t\t60\nd7\t7\tItem\tpart\t3\n";
// Only a few of the tags used above have a row here; item_part, for one, has none.
inline const char* kTexts =
    "m_id\tm_english\tm_korean\n"
    "ach_clear\tClear {0} stages\t{0} 스테이지 클리어\n"
    "item_bomb\tBomb\t폭탄\n"
    "price_free\tFree\t무료\n";

// A Ricochet world: the tables, the tuning values, the shared record and an achievements manager, with
// the player record loaded.
class RicochetWorld : public QIB::testing::World {
 protected:
  RicochetWorld() {
    // The binding is static and would outlive this fixture, so the destructor has to release it.
    hub_services::ProtectedPrefs::Bind(*store, {"Ab1", "c2D", "e3", "rkey_ent"}, random);
    hub_services::PlayerDataManager::inter(engine);
    Options::ConnectTextTable();
    engine::Object& system = engine.CreateObject("System");
    tables = &system.Add<QIB::Table::TableManager>();
    using QIB::Table::TableAsset;
    // A new table text has to be listed here, ahead of the Initialize call that ends the
    // constructor.
    tables->m_tables = {TableAsset::Of<Data::ItemTable>("items", kItems),
                        TableAsset::Of<Data::ShipTable>("ships", kShips),
                        TableAsset::Of<Data::AchievementTable>("achievements", kAchievements),
                        TableAsset::Of<Data::DailyRewardTable>("daily", kDailyRewards),
                        TableAsset::Of<QIB::Table::TextTable>("texts", kTexts)};
    config = &system.Add<ContentConfigure>();
    // This is a ship's m_type, not a row id such as falcon_1.
    config->m_defLauncher = "falcon";
    config->m_supplies = {Data::Reward(Data::RewardType::Item, "bomb", 3),
                          Data::Reward(Data::RewardType::GamePoint, "", 200)};
    engine::Object& scene = engine.CreateObject("Main");
    achievements = &scene.Add<AchievementsManager>();
    // Both ids must match rows of kAchievements.
    achievements->m_dailyGroupAchievementId = "daily_group";
    achievements->m_weeklyGroupAchievementId = "weekly_group";
    // Takes the place of a notice window: it records the id and keeps the callback, so a test
    // decides when the notice closes. A second notice replaces the callback of the first.
    achievements->m_openNotice = [this](const std::shared_ptr<Player::Achievement>& entry,
                                        std::function<void()> closed) {
      shownNotices.push_back(entry->m_id);
      closeNotice = std::move(closed);
      return true;
    };
    engine.FlushCreated();
    tables->Initialize();
  }
  // PlayerManager is reached through static calls, so it is reinitialised for the next test, while
  // the storage is still bound.
  ~RicochetWorld() override {
    PlayerManager::Initialize();
    hub_services::ProtectedPrefs::Unbind();
  }
  void Load() { PlayerManager::Load(); }
  int Coins() { return PlayerManager::GamePoints(); }
  // Needs a record to exist, since the result is dereferenced directly.
  Player& Record() { return *PlayerManager::Record(); }

  // These three point at components that engine objects own; the fixture never deletes them.
  QIB::Table::TableManager* tables = nullptr;
  ContentConfigure* config = nullptr;
  AchievementsManager* achievements = nullptr;
  std::vector<std::string> shownNotices;
  // Empty until the first notice is shown, and calling an empty std::function throws.
  std::function<void()> closeNotice;
};

}  // namespace Ricochet::testing
