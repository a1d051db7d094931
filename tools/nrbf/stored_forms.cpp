// Writes and reads the two stored Ricochet entries for the interop test, which checks them with the
// independent reader beside this file. Every command prints, as JSON, the values of the record it wrote
// or read, named as the stream names them, so that the two sides can be compared member by member.
//
//   stored_forms ASSETS write-player FILE | write-level FILE | read-player FILE | read-level FILE
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/support/ticks.h"
#include "framework/core/log.h"
#include "ricochet/data/level.h"
#include "ricochet/data/level_data.h"
#include "ricochet/data/nrbf/format.h"
#include "ricochet/data/player.h"
#include "ricochet/data/tables.h"

#include "../support/ricochet_data_world.h"

namespace {

using json = nlohmann::ordered_json;
using Marmote::MereJoy::Tessel::Level;
using Marmote::MereJoy::Tessel::LevelData;
using Ricochet::Player;
namespace Data = Ricochet::Data;

// Binary mode keeps the bytes of a stored record unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The data layer with the shipped item, ship and achievement tables.
class World : public Ricochet::tools::DataWorld {
 public:
  // The clock stands at the same moment that FullPlayer writes as its last saved time.
  explicit World(const std::string& assets)
      : DataWorld({.items = ReadFile(assets + "/ricochet/tables/items.tsv"),
                   .ships = ReadFile(assets + "/ricochet/tables/ships.tsv"),
                   .achievements = ReadFile(assets + "/ricochet/tables/achievements.tsv")},
                  engine::CivilTime{2026, 12, 30, 3, 4, 5}, 1) {
    QIB::Log::SetLevel(QIB::Log::Level::Fatal);
  }
};

// ---- the values, as the stored form must hold them ----

// The stored form keeps an unset text as a null.
json Text(const std::string& text) {
  // An empty string and an unset text therefore print alike, and the output cannot tell them
  // apart.
  return text.empty() ? json(nullptr) : json(text);
}

// The .NET stream stores an enum as an object with the single member value__, so a state of 2
// prints as its class name and "value__": 2, not as a bare number.
json Enum(const char* enumClass, std::int32_t value) {
  return {{"$class", enumClass}, {"value__", value}};
}

// Brings an enum of any underlying type to the 32-bit number that Enum prints.
template <class E>
std::int32_t Number(E value) {
  return static_cast<std::int32_t>(value);
}

// A missing row prints as null, which is how a reference to nothing stands in the stream. The
// names follow .NET: <Type>k__BackingField is the storage of a property called Type, and
// Element+m_id is the field m_id declared in the base class Element. Category and type appear
// twice, as the table's text and as the enum value.
json ItemRow(const Data::Item* row) {
  if (!row) return nullptr;
  return {{"$class", "Ricochet.Data.Item"},
          {"m_category", Text(row->m_category)},
          {"m_type", Text(row->m_type)},
          {"m_icon", Text(row->m_icon)},
          {"m_nameTag", Text(row->m_nameTag)},
          {"m_descTag", Text(row->m_descTag)},
          {"m_price", row->m_price},
          {"<Category>k__BackingField", Enum("Ricochet.Data.ItemCategory", Number(row->Category))},
          {"<Type>k__BackingField", Enum("Ricochet.Data.ItemType", Number(row->Type))},
          {"Element+m_id", Text(row->m_id)}};
}

// Follows the same naming as ItemRow. The ability is widened to double before printing, so the
// digits show the exact value held: a float of 0.1 would come out as 0.10000000149011612. A reader
// that compares values has to widen in the same way.
json ShipRow(const Data::Ship* row) {
  if (!row) return nullptr;
  return {{"$class", "Ricochet.Data.Ship"},
          {"m_type", Text(row->m_type)},
          {"m_category", Text(row->m_category)},
          {"m_alignment", row->m_alignment},
          {"m_open", row->m_open},
          {"m_nameTag", Text(row->m_nameTag)},
          {"m_skillNameTag", Text(row->m_skillNameTag)},
          {"m_descTag", Text(row->m_descTag)},
          {"m_templateName", Text(row->m_templateName)},
          {"m_spriteName", Text(row->m_spriteName)},
          {"m_ability", static_cast<double>(row->m_ability)},
          {"m_upgrade", row->m_upgrade},
          {"m_requiredItem", Text(row->m_requiredItem)},
          {"m_requiredCount", row->m_requiredCount},
          {"<Category>k__BackingField", Enum("Ricochet.Data.ShipCategory", Number(row->Category))},
          {"Element+m_id", Text(row->m_id)}};
}

// Two things can be null here: the whole reward, when the achievement has none, and m_item inside
// it, when the reward does not carry its item row. FullPlayer produces both kinds of item reward.
json Reward(const std::optional<Data::Reward>& reward) {
  if (!reward) return nullptr;
  return {{"$class", "Ricochet.Data.Reward"},
          {"m_type", Enum("Ricochet.Data.RewardType", Number(reward->m_type))},
          {"m_value", Text(reward->m_value)},
          {"m_count", reward->m_count},
          {"m_item", ItemRow(reward->m_item.get())}};
}

// The three parameters appear twice and differ when unset: m_param1 to m_param3 print null, while
// the parameter array keeps an empty text in that place.
json AchievementRow(const Data::Achievement* row) {
  if (!row) return nullptr;
  return {{"$class", "Ricochet.Data.Achievement"},
          {"m_category", Text(row->m_category)},
          {"m_order", row->m_order},
          {"m_group", row->m_group},
          {"m_nameTag", Text(row->m_nameTag)},
          {"m_descTag", Text(row->m_descTag)},
          {"m_icon", Text(row->m_icon)},
          {"m_required", Text(row->m_required)},
          {"m_goal", row->m_goal},
          {"m_rewardType", Text(row->m_rewardType)},
          {"m_rewardValue", Text(row->m_rewardValue)},
          {"m_rewardCount", row->m_rewardCount},
          {"m_condition", Text(row->m_condition)},
          {"m_param1", Text(row->m_param1)},
          {"m_param2", Text(row->m_param2)},
          {"m_param3", Text(row->m_param3)},
          {"m_googleId", Text(row->m_googleId)},
          {"m_iosId", Text(row->m_iosId)},
          {"<Category>k__BackingField", Enum("Ricochet.AchievementCategory", Number(row->Category))},
          {"<Reward>k__BackingField", Reward(row->Reward)},
          {"<Condition>k__BackingField", Enum("Ricochet.AchievementCondition", Number(row->Condition))},
          // The parameters are an array of texts, where an unset one is an empty text.
          {"<Parameter>k__BackingField", json(row->Parameter)},
          {"Element+m_id", Text(row->m_id)}};
}

// Shared by the normal, daily and weekly lists. Each entry must exist, as it is followed without a
// test, but its table row may be missing and then prints as null.
json Achievements(const std::vector<std::shared_ptr<Player::Achievement>>& list) {
  json out = json::array();
  for (const auto& e : list)
    out.push_back({{"$class", "Ricochet.Player+Achievement"},
                   {"m_id", Text(e->m_id)},
                   {"m_point", e->m_point},
                   {"m_state", Enum("Ricochet.Player+Achievement+State", Number(e->m_state))},
                   {"<Reference>k__BackingField", AchievementRow(e->Reference.get())},
                   {"<IsUpdated>k__BackingField", e->IsUpdated}});
  return out;
}

// The ordered JSON type keeps the members in the order written here. The lists of items, scores
// and launchers hold pointers, which must not be null, while the stage records are held by value.
json Dump(const Player& p) {
  // Each list starts as an explicit array, because a default JSON value is null and a record with
  // an empty list would print null instead of [].
  json items = json::array(), stages = json::array(), scores = json::array(), launchers = json::array();
  for (const auto& e : p.m_itemInventory)
    items.push_back({{"$class", "Ricochet.Player+Item"},
                     {"m_refId", Text(e->m_refId)},
                     {"m_count", e->m_count},
                     {"<Reference>k__BackingField", ItemRow(e->Reference.get())}});
  for (const auto& e : p.m_stageRecords)
    stages.push_back({{"$class", "Ricochet.Player+Stage"}, {"m_level", e.m_level}, {"m_result", e.m_result}});
  for (const auto& e : p.m_scoreRecords)
    scores.push_back({{"$class", "Ricochet.Player+Score"},
                      {"m_type", Text(e->m_type)},
                      {"m_score", e->m_score},
                      {"m_cumulativeScore", e->m_cumulativeScore},
                      {"m_level", e->m_level}});
  for (const auto& e : p.m_launcherInventory)
    launchers.push_back({{"$class", "Ricochet.Player+Launcher"},
                         {"m_typeId", Text(e->m_typeId)},
                         {"m_shipId", Text(e->m_shipId)},
                         {"m_upgrade", e->m_upgrade},
                         {"<Reference>k__BackingField", ShipRow(e->Reference.get())}});
  // JSON object names must be text and these keys are numbers, so each entry becomes a pair: key 1
  // with true prints as [1, true]. The $dictionary member marks the list as a dictionary for the
  // comparing side.
  json claimed = json::array();
  for (const auto& [key, value] : p.m_claimedRecord)
    claimed.push_back({key, value});
  return {{"$class", "Ricochet.Player"},
          {"m_uniqueId", Text(p.m_uniqueId)},
          {"m_userId", Text(p.m_userId)},
          {"m_lastSavedTime", Text(p.m_lastSavedTime)},
          {"m_tutorialStep", p.m_tutorialStep},
          {"m_checkedDays", p.m_checkedDays},
          {"m_adRewardedDay", p.m_adRewardedDay},
          {"m_latestDailySpin", p.m_latestDailySpin},
          {"m_latestCheckDay", p.m_latestCheckDay},
          {"m_latestDayInYear", p.m_latestDayInYear},
          {"m_latestWeekInYear", p.m_latestWeekInYear},
          {"m_gamePoints", p.m_gamePoints},
          {"m_itemInventory", items},
          {"m_stageRecords", stages},
          {"m_scoreRecords", scores},
          {"m_launcherInventory", launchers},
          {"m_claimedRecord", {{"$dictionary", claimed}}},
          {"m_rewarded", json(p.m_rewarded)},
          {"m_normalAchievements", Achievements(p.m_normalAchievements)},
          {"m_achievementsDayOfYear", p.m_achievementsDayOfYear},
          {"m_dailyAchievements", Achievements(p.m_dailyAchievements)},
          {"m_achievementsWeeklyOfYear", p.m_achievementsWeeklyOfYear},
          {"m_weeklyAchievements", Achievements(p.m_weeklyAchievements)},
          {"m_isAssessment", p.m_isAssessment},
          {"m_isFirstAssessment", p.m_isFirstAssessment},
          {"m_isSecondAssessment", p.m_isSecondAssessment},
          {"m_launcher", Text(p.m_launcher)}};
}

// Rows and slots are followed without a null test, so an empty place on the board must still have
// its slot object. Such a slot prints with its numbers, and with a null parameter when it has
// none.
json Dump(const Level& level) {
  json rows = json::array();
  for (const auto& row : level.m_rows) {
    // A fresh array for each row, so that slots do not run on from one row into the next.
    json slots = json::array();
    for (const auto& slot : row->m_columns)
      slots.push_back({{"$class", "Marmote.MereJoy.Tessel.Level+Slot"},
                       {"m_cell", slot->m_cell},
                       {"m_durability", slot->m_durability},
                       {"m_param", Text(slot->m_param)}});
    rows.push_back({{"$class", "Marmote.MereJoy.Tessel.Level+Row"}, {"m_columns", slots}});
  }
  return {{"$class", "Marmote.MereJoy.Tessel.Level"},
          {"m_rows", rows},
          {"m_additionalBalls", level.m_additionalBalls},
          {"m_scrollPos", level.m_scrollPos},
          {"m_phase", level.m_phase},
          {"m_score", level.m_score},
          {"<IsStored>k__BackingField", level.IsStored}};
}

// ---- a full record ----

// A record that fills every list: 100 stages, every item and ship of the tables, an entry of every
// achievement in every state, and the nulls a long-kept record gathers (a ship and an entry whose rows
// have left the tables, an unset user id, item rewards without their row).
Player FullPlayer() {
  Player p;
  p.m_uniqueId = "0f8fad5b-d9cb-469f-a165-70867728950e";
  p.m_lastSavedTime = "12/30/2026 3:04:05 AM";
  // A negative value, so that the sign of a stored integer is checked too.
  p.m_tutorialStep = -1;
  p.m_checkedDays = 9;
  p.m_adRewardedDay = 30;
  p.m_latestDailySpin = 29;
  p.m_latestCheckDay = 30;
  // 30 December 2026 is the 364th day of its year, in step with the saved time above.
  p.m_achievementsDayOfYear = 364;
  p.m_achievementsWeeklyOfYear = 53;
  p.m_isSecondAssessment = true;
  auto& items = *Data::GetTable<Data::ItemTable>();
  // The counts come from the size before each insertion, so they run 1, 8, 15 and so on, and a
  // mixed-up order shows. Each entry gets its own copy of the table row instead of sharing the
  // table's.
  for (const auto& row : items.Rows())
    p.m_itemInventory.push_back(std::make_shared<Player::Item>(Player::Item{
        row->m_id, static_cast<std::int32_t>(p.m_itemInventory.size()) * 7 + 1, std::make_shared<Data::Item>(*row)}));
  // The result cycles through 3, 2, 1, 0: stage 1 gives 7 % 4 = 3, stage 2 gives 14 % 4 = 2, and
  // stage 4 gives 28 % 4 = 0. All four values appear many times.
  for (std::int32_t stage = 1; stage <= 100; ++stage)
    p.m_stageRecords.push_back({stage, (stage * 7) % 4});
  // The cumulative scores lie above 2147483647, the largest signed 32-bit number, and one is the
  // largest unsigned value. A reader that took the member as signed would show them as negative.
  // The last entry covers a record of zeros.
  p.m_scoreRecords = {std::make_shared<Player::Score>(Player::Score{"stage", 123456, 4000000000u, 100}),
                      std::make_shared<Player::Score>(Player::Score{"classic", 98765, 4294967295u, 61}),
                      std::make_shared<Player::Score>(Player::Score{"ball100", 0, 0, 0})};
  auto& ships = *Data::GetTable<Data::ShipTable>();
  for (const auto& row : ships.Rows()) {
    // Only first grades start a launcher, so a ship with several grades gets one entry, not one
    // for each grade.
    if (row->m_upgrade != 1) continue;
    const Data::Ship* grade = row.get();
    // Climbs as many grades as there are launchers so far, modulo 5: the first stays at its first
    // grade, the second goes up one, the fifth four and the sixth none. It stops early at a ship's
    // last grade.
    for (int steps = static_cast<int>(p.m_launcherInventory.size()) % 5; steps > 0 && grade->GetNextGrade(); --steps)
      grade = grade->GetNextGrade();
    auto launcher = std::make_shared<Player::Launcher>();
    launcher->m_typeId = grade->m_type;
    launcher->m_shipId = grade->m_id;
    launcher->m_upgrade = grade->m_upgrade;
    // The type, ship id and grade above must describe this same row, which is why all of them are
    // taken from the grade reached by the climb.
    launcher->Reference = std::make_shared<Data::Ship>(*grade);
    p.m_launcherInventory.push_back(std::move(launcher));
  }
  // This ship is in no table, so its reference is null and ShipRow prints null for it.
  p.m_launcherInventory.push_back(
      std::make_shared<Player::Launcher>(Player::Launcher{"retired", "retired_2", 2, nullptr}));
  // The entry just added means that the list has a front element even if the table gave none.
  p.m_launcher = p.m_launcherInventory.front()->m_typeId;
  // Covers both truth values and a negative key.
  p.m_claimedRecord = {{1, true}, {7, false}, {-3, true}};
  // The last text has 9 characters but takes 13 bytes in UTF-8, so a length counted in characters
  // instead of bytes would break the reading of what follows it.
  p.m_rewarded = {"bonus_1", "daily_3", "ünïcode ✓"};
  auto& achievements = *Data::GetTable<Data::AchievementTable>();
  // Counts rows over the whole table and not per list, so the patterns below run on across the
  // three categories.
  int index = 0;
  for (const auto& row : achievements.Rows()) {
    auto entry = std::make_shared<Player::Achievement>();
    entry->m_id = row->m_id;
    // Goes through the state numbers 0 to 3 in turn.
    entry->m_state = static_cast<Player::Achievement::State>(index % 4);
    // Points grow with the index but stop at the goal: at index 12, a goal of 5 gives 5 and a goal
    // of 50 gives 12.
    entry->m_point = std::min(index, row->m_goal);
    entry->IsUpdated = index % 3 == 0;
    // The copy is made before the item is looked up, so what GetItem fills in stays with this
    // record and does not reach the table's row.
    auto copy = std::make_shared<Data::Achievement>(*row);
    // Every other item reward carries its item row, as one that was shown before saving does.
    if (std::optional<Data::Reward>& reward = copy->Reward; reward && index % 2 == 0) reward->GetItem();
    entry->Reference = std::move(copy);
    // Whatever is neither daily nor weekly goes to the normal list, so no row of the table is
    // dropped.
    auto& list = row->Category == Ricochet::AchievementCategory::Daily    ? p.m_dailyAchievements
                 : row->Category == Ricochet::AchievementCategory::Weekly ? p.m_weeklyAchievements
                                                                          : p.m_normalAchievements;
    list.push_back(std::move(entry));
    ++index;
  }
  // An entry without a table row: its reference stays null, and its state and update flag keep
  // their defaults.
  auto gone = std::make_shared<Player::Achievement>();
  gone->m_id = "retired_goal";
  gone->m_point = 4;
  p.m_normalAchievements.push_back(std::move(gone));
  return p;
}

// A classic game three assets long, scrolled and played, with parameters on some slots.
std::unique_ptr<Level> FullLevel() {
  // Rows have nine places each. The text warp_a stands on two slots of one row, and the asset is
  // used again below, so the stream has to deal with equal texts in several slots.
  LevelData first = LevelData::Parse(
      "mode classic\nrows\n"
      "1:12 . 3:7:warp_a . . . . 3:7:warp_a .\n"
      ". . 1:30 1:31 1:32 . . . .\n"
      "2:5 2:6 . . . . . . 1:99\n",
      "first");
  LevelData second = LevelData::Parse("mode classic\nrows\n. . . . 1:250 . . . .\n1:1 . . . . . . . 1:1\n", "second");
  auto level = first.Instantiate();
  level->Append(second);
  level->Append(first);
  level->m_scrollPos = 2;
  level->m_phase = 37;
  level->m_score = 123450;
  level->AddBall(12);
  // Set by hand because the flag is itself a member of the stored form and is compared with the
  // rest.
  level->IsStored = true;
  level->Clear(2, 1);
  return level;
}

// The message goes to the error stream, which leaves standard output to the JSON. Status 2 means a
// wrong call, while 1 means a record that could not be read.
int Usage() {
  std::cerr << "usage: stored_forms ASSETS write-player|write-level|read-player|read-level FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Usage();
  // Built before any command runs, because FullPlayer takes its rows from the loaded tables, and
  // kept until main returns.
  World world(argv[1]);
  std::string command = argv[2];
  std::string path = argv[3];
  try {
    if (command == "write-player") {
      Player p = FullPlayer();
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before the JSON is printed.
      std::ofstream(path, std::ios::binary) << p.ToBytes();
      // Prints the record from memory and not from the file, so that the independent reader is
      // compared with what was meant to be written.
      std::cout << Dump(p).dump(1) << "\n";
    } else if (command == "write-level") {
      auto level = FullLevel();
      std::ofstream(path, std::ios::binary) << level->ToBytes();
      std::cout << Dump(*level).dump(1) << "\n";
    } else if (command == "read-player") {
      // The record is read in full before anything is printed, so a refused file leaves standard
      // output empty.
      std::cout << Dump(Player::FromBytes(ReadFile(path))).dump(1) << "\n";
    } else if (command == "read-level") {
      std::cout << Dump(*Level::FromBytes(ReadFile(path))).dump(1) << "\n";
    } else {
      return Usage();
    }
  } catch (const Ricochet::Nrbf::FormatError& error) {
    // Only a malformed record is turned into a message and status 1; other exceptions are not
    // caught here.
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
