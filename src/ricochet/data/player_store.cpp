// The stored form of the player record: its object graph, class by class, in the binary format.
#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/support/base64.h"
#include "framework/core/log.h"
#include "ricochet/data/nrbf/lists.h"
#include "ricochet/data/nrbf/names.h"
#include "ricochet/data/nrbf/view.h"
#include "ricochet/data/nrbf/writer.h"
#include "ricochet/data/player.h"

namespace Ricochet {
namespace {

using namespace Nrbf;

// The layouts below share these member types. A layout lists name and type in stored order, while
// the Write functions give only the values, so the two must agree entry by entry.
const MemberType kInt = MemberType::Of(Primitive::Int32);
const MemberType kUInt = MemberType::Of(Primitive::UInt32);
const MemberType kBool = MemberType::Of(Primitive::Boolean);
const MemberType kSingle = MemberType::Of(Primitive::Single);
const MemberType kText = MemberType::Text();

// The plus sign marks nesting: State belongs to Achievement, which belongs to Player. Writing and
// reading both use these names, so they are part of the stored form, and changing one changes what
// the reader asks existing records for.
constexpr const char* kPlayer = "Ricochet.Player";
constexpr const char* kStage = "Ricochet.Player+Stage";
constexpr const char* kItem = "Ricochet.Player+Item";
constexpr const char* kScore = "Ricochet.Player+Score";
constexpr const char* kLauncher = "Ricochet.Player+Launcher";
constexpr const char* kAchievement = "Ricochet.Player+Achievement";
constexpr const char* kAchievementState = "Ricochet.Player+Achievement+State";
constexpr const char* kItemRow = "Ricochet.Data.Item";
constexpr const char* kShipRow = "Ricochet.Data.Ship";
constexpr const char* kAchievementRow = "Ricochet.Data.Achievement";
constexpr const char* kReward = "Ricochet.Data.Reward";
constexpr const char* kRewardType = "Ricochet.Data.RewardType";
constexpr const char* kItemCategory = "Ricochet.Data.ItemCategory";
constexpr const char* kItemType = "Ricochet.Data.ItemType";
constexpr const char* kShipCategory = "Ricochet.Data.ShipCategory";
constexpr const char* kCondition = "Ricochet.AchievementCondition";
constexpr const char* kCategory = "Ricochet.AchievementCategory";

// Backing("Reference") gives Reference within angle brackets followed by k__BackingField, the name
// .NET uses for the field behind an auto-property. The layouts and the readers both go through
// this function, so their spellings cannot drift apart.
std::string Backing(std::string_view property) {
  std::string name(1, '<');
  name.append(property).append(">k__BackingField");
  return name;
}

// The number after the backtick counts the type arguments: 2 here, for Int32 keys with Boolean
// values. The names are put together once at start-up, and ReadClaimed asks for the dictionary and
// its pairs under the same strings that WriteClaimed stores.
const std::string kDictionary = "System.Collections.Generic.Dictionary`2[[" + SystemTypeArgument("System.Int32") +
                                "],[" + SystemTypeArgument("System.Boolean") + "]]";
const std::string kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1[[" + SystemTypeArgument("System.Int32") + "]]";
const std::string kPair = "System.Collections.Generic.KeyValuePair`2[[" + SystemTypeArgument("System.Int32") + "],[" +
                          SystemTypeArgument("System.Boolean") + "]]";

// The order here is the order in which WritePlayer gives the values; a member added in one place
// needs its value at the same position in the other. ReadPlayer looks members up by name, so it
// does not depend on the order. The layout is built at the first call and the same object is
// returned afterwards.
const ClassLayout& PlayerLayout() {
  static const ClassLayout layout = [] {
    ClassLayout made =
        UserLayout(kPlayer, {{"m_uniqueId", kText},
                             {"m_userId", kText},
                             {"m_lastSavedTime", kText},
                             {"m_tutorialStep", kInt},
                             {"m_checkedDays", kInt},
                             {"m_adRewardedDay", kInt},
                             {"m_latestDailySpin", kInt},
                             {"m_latestCheckDay", kInt},
                             {"m_latestDayInYear", kInt},
                             {"m_latestWeekInYear", kInt},
                             {"m_gamePoints", kInt},
                             {"m_itemInventory", MemberType::System(ListName(UserTypeArgument(kItem)))},
                             {"m_stageRecords", MemberType::System(ListName(UserTypeArgument(kStage)))},
                             {"m_scoreRecords", MemberType::System(ListName(UserTypeArgument(kScore)))},
                             {"m_launcherInventory", MemberType::System(ListName(UserTypeArgument(kLauncher)))},
                             {"m_claimedRecord", MemberType::System(kDictionary)},
                             {"m_rewarded", MemberType::System(ListName(SystemTypeArgument("System.String")))},
                             {"m_normalAchievements", MemberType::System(ListName(UserTypeArgument(kAchievement)))},
                             {"m_achievementsDayOfYear", kInt},
                             {"m_dailyAchievements", MemberType::System(ListName(UserTypeArgument(kAchievement)))},
                             {"m_achievementsWeeklyOfYear", kInt},
                             {"m_weeklyAchievements", MemberType::System(ListName(UserTypeArgument(kAchievement)))},
                             {"m_isAssessment", kBool},
                             {"m_isFirstAssessment", kBool},
                             {"m_isSecondAssessment", kBool},
                             {"m_launcher", kText}});
    return made;
  }();
  return layout;
}

const ClassLayout& StageLayout() {
  static const ClassLayout layout = UserLayout(kStage, {{"m_level", kInt}, {"m_result", kInt}});
  return layout;
}
const ClassLayout& ItemLayout() {
  static const ClassLayout layout =
      UserLayout(kItem, {{"m_refId", kText}, {"m_count", kInt}, {Backing("Reference"), UserClass(kItemRow)}});
  return layout;
}
const ClassLayout& ScoreLayout() {
  static const ClassLayout layout =
      UserLayout(kScore, {{"m_type", kText}, {"m_score", kUInt}, {"m_cumulativeScore", kUInt}, {"m_level", kInt}});
  return layout;
}
// The ship row is stored too, though PrepareLauncher replaces it with the current one after a
// load.
const ClassLayout& LauncherLayout() {
  static const ClassLayout layout = UserLayout(
      kLauncher,
      {{"m_typeId", kText}, {"m_shipId", kText}, {"m_upgrade", kInt}, {Backing("Reference"), UserClass(kShipRow)}});
  return layout;
}
const ClassLayout& AchievementLayout() {
  static const ClassLayout layout = UserLayout(kAchievement, {{"m_id", kText},
                                                              {"m_point", kInt},
                                                              {"m_state", UserClass(kAchievementState)},
                                                              {Backing("Reference"), UserClass(kAchievementRow)},
                                                              {Backing("IsUpdated"), kBool}});
  return layout;
}
// The row's m_id goes last and under the name Element+m_id; ReadItemRow asks for exactly that
// name. The ship and achievement rows do the same.
const ClassLayout& ItemRowLayout() {
  static const ClassLayout layout = UserLayout(kItemRow, {{"m_category", kText},
                                                          {"m_type", kText},
                                                          {"m_icon", kText},
                                                          {"m_nameTag", kText},
                                                          {"m_descTag", kText},
                                                          {"m_price", kInt},
                                                          {Backing("Category"), UserClass(kItemCategory)},
                                                          {Backing("Type"), UserClass(kItemType)},
                                                          {"Element+m_id", kText}});
  return layout;
}
const ClassLayout& ShipRowLayout() {
  static const ClassLayout layout = UserLayout(kShipRow, {{"m_type", kText},
                                                          {"m_category", kText},
                                                          {"m_alignment", kInt},
                                                          {"m_open", kBool},
                                                          {"m_nameTag", kText},
                                                          {"m_skillNameTag", kText},
                                                          {"m_descTag", kText},
                                                          {"m_templateName", kText},
                                                          {"m_spriteName", kText},
                                                          {"m_ability", kSingle},
                                                          {"m_upgrade", kInt},
                                                          {"m_requiredItem", kText},
                                                          {"m_requiredCount", kInt},
                                                          {Backing("Category"), UserClass(kShipCategory)},
                                                          {"Element+m_id", kText}});
  return layout;
}
// m_param1 to m_param3 are stored singly and again as the Parameter array; ReadAchievementRow
// takes the single texts as the base and lays the array over them.
const ClassLayout& AchievementRowLayout() {
  static const ClassLayout layout = UserLayout(kAchievementRow, {{"m_category", kText},
                                                                 {"m_order", kInt},
                                                                 {"m_group", kInt},
                                                                 {"m_nameTag", kText},
                                                                 {"m_descTag", kText},
                                                                 {"m_icon", kText},
                                                                 {"m_required", kText},
                                                                 {"m_goal", kInt},
                                                                 {"m_rewardType", kText},
                                                                 {"m_rewardValue", kText},
                                                                 {"m_rewardCount", kInt},
                                                                 {"m_condition", kText},
                                                                 {"m_param1", kText},
                                                                 {"m_param2", kText},
                                                                 {"m_param3", kText},
                                                                 {"m_googleId", kText},
                                                                 {"m_iosId", kText},
                                                                 {Backing("Category"), UserClass(kCategory)},
                                                                 {Backing("Reward"), UserClass(kReward)},
                                                                 {Backing("Condition"), UserClass(kCondition)},
                                                                 {Backing("Parameter"), MemberType::TextArray()},
                                                                 {"Element+m_id", kText}});
  return layout;
}
const ClassLayout& RewardLayout() {
  static const ClassLayout layout = UserLayout(
      kReward,
      {{"m_type", UserClass(kRewardType)}, {"m_value", kText}, {"m_count", kInt}, {"m_item", UserClass(kItemRow)}});
  return layout;
}
// Makes one layout for each enum class name and keeps it. The returned reference stays valid while
// other names are added, since std::map does not move its elements. The transparent comparison
// lets find work on the plain name without building a string first.
const ClassLayout& Enum(const char* name) {
  static std::map<std::string, ClassLayout, std::less<>> layouts;
  auto found = layouts.find(name);
  if (found == layouts.end()) found = layouts.emplace(name, EnumLayout(name)).first;
  return found->second;
}

// ---- writing ----

void WriteEnum(Writer& w, const char* enumClass, std::int32_t value) {
  // An enum is stored as a small class record with an id of its own and the number as its value,
  // not as a bare Int32.
  w.ClassRecord(w.NewId(), Enum(enumClass));
  w.Int32(value);
}

template <class T>
std::int32_t Number(T value) {
  return static_cast<std::int32_t>(value);
}

// An unset text is stored as a null.
void WriteText(Writer& w, const std::string& text) {
  w.Text(text.empty() ? nullptr : &text);
}

// The class record comes first and the values follow in the order of ItemRowLayout. Nothing names
// a value as it is written, so two swapped texts would go unnoticed here and be read into each
// other's fields.
void WriteItemRow(Writer& w, std::int32_t id, const Data::Item& row) {
  w.ClassRecord(id, ItemRowLayout());
  WriteText(w, row.m_category);
  WriteText(w, row.m_type);
  WriteText(w, row.m_icon);
  WriteText(w, row.m_nameTag);
  WriteText(w, row.m_descTag);
  w.Int32(row.m_price);
  WriteEnum(w, kItemCategory, Number(row.Category));
  WriteEnum(w, kItemType, Number(row.Type));
  WriteText(w, row.m_id);
}

template <class T, class F>
void WriteOptional(Writer& w, const std::shared_ptr<T>& object, F write) {
  // A missing object still takes up its place in the record as a null, so the members after it
  // keep their positions.
  if (!object) {
    w.Null();
    return;
  }
  // The callback holds its own shared pointer, so the object lives as long as the callback does,
  // whenever the writer runs it. The id it receives is the one the object's class record must
  // carry.
  w.Reference([held = object, write](Writer& ww, std::int32_t id) { write(ww, id, *held); });
}

void WriteReward(Writer& w, std::int32_t id, const Data::Reward& reward) {
  w.ClassRecord(id, RewardLayout());
  WriteEnum(w, kRewardType, Number(reward.m_type));
  WriteText(w, reward.m_value);
  w.Int32(reward.m_count);
  WriteOptional(w, reward.m_item, WriteItemRow);
}

// Numbers and texts alternate in the order of ShipRowLayout, so these calls cannot be grouped by
// kind.
void WriteShipRow(Writer& w, std::int32_t id, const Data::Ship& row) {
  w.ClassRecord(id, ShipRowLayout());
  WriteText(w, row.m_type);
  WriteText(w, row.m_category);
  w.Int32(row.m_alignment);
  w.Boolean(row.m_open);
  WriteText(w, row.m_nameTag);
  WriteText(w, row.m_skillNameTag);
  WriteText(w, row.m_descTag);
  WriteText(w, row.m_templateName);
  WriteText(w, row.m_spriteName);
  w.Single(row.m_ability);
  w.Int32(row.m_upgrade);
  WriteText(w, row.m_requiredItem);
  w.Int32(row.m_requiredCount);
  WriteEnum(w, kShipCategory, Number(row.Category));
  WriteText(w, row.m_id);
}

void WriteAchievementRow(Writer& w, std::int32_t id, const Data::Achievement& row) {
  w.ClassRecord(id, AchievementRowLayout());
  // The loops write runs of texts that stand next to each other in AchievementRowLayout; the
  // numbers between them end each run.
  for (const std::string* text : {&row.m_category})
    WriteText(w, *text);
  w.Int32(row.m_order);
  w.Int32(row.m_group);
  for (const std::string* text : {&row.m_nameTag, &row.m_descTag, &row.m_icon, &row.m_required})
    WriteText(w, *text);
  w.Int32(row.m_goal);
  WriteText(w, row.m_rewardType);
  WriteText(w, row.m_rewardValue);
  w.Int32(row.m_rewardCount);
  for (const std::string* text :
       {&row.m_condition, &row.m_param1, &row.m_param2, &row.m_param3, &row.m_googleId, &row.m_iosId})
    WriteText(w, *text);
  WriteEnum(w, kCategory, Number(row.Category));
  // The row holds its reward by value, while WriteOptional takes a shared pointer, so a copy is
  // made that the callback can own.
  if (row.Reward) {
    auto reward = std::make_shared<Data::Reward>(*row.Reward);
    WriteOptional(w, reward, WriteReward);
  } else {
    w.Null();
  }
  WriteEnum(w, kCondition, Number(row.Condition));
  // The texts are copied into a vector that the callback captures by value, so it does not depend
  // on the row's lifetime.
  std::vector<std::string> parameters(row.Parameter.begin(), row.Parameter.end());
  w.Reference([parameters](Writer& ww, std::int32_t arrayId) { ww.StringArray(arrayId, parameters); });
  WriteText(w, row.m_id);
}

// Stores the map in the shape of a .NET dictionary: version, comparer, hash size and, when there
// is something to store, the array of pairs. With 2 entries it writes 2 for Version, the comparer,
// 3 for HashSize and an array of 2 pairs; an empty map writes 0, the comparer and 0.
void WriteClaimed(Writer& w, const std::map<std::int32_t, bool>& claimed) {
  // Only the address goes into the callbacks, so the map must stay in place and unchanged until
  // the writer has finished. ToBytes meets this by calling Finish while it still works on the same
  // record.
  const auto* pairs = &claimed;
  w.Reference([pairs](Writer& ww, std::int32_t id) {
    // Built for each map, not shared like the other layouts, because the member list depends on
    // whether the map is empty.
    ClassLayout layout;
    layout.name = kDictionary;
    layout.system = true;
    layout.memberNames = {"Version", "Comparer", "HashSize"};
    layout.memberTypes = {kInt, MemberType::System(kComparer), kInt};
    if (!pairs->empty()) {
      layout.memberNames.emplace_back("KeyValuePairs");
      layout.memberTypes.push_back(MemberType::System(kPair + "[]"));
    }
    ww.ClassRecord(id, layout);
    ww.Int32(static_cast<std::int32_t>(pairs->size()));
    // The comparer is a class without members, so no values follow its record.
    ww.Reference([](Writer& cw, std::int32_t comparerId) {
      ClassLayout comparer;
      comparer.name = kComparer;
      comparer.system = true;
      cw.ClassRecord(comparerId, comparer);
    });
    ww.Int32(pairs->empty() ? 0 : 3);
    // KeyValuePairs was left out of the layout for an empty map, so no value may be written for
    // it.
    if (pairs->empty()) return;
    ww.Reference([pairs](Writer& aw, std::int32_t arrayId) {
      // The announced length must match the number of records that follow. Each pair is written in
      // place under a new id, not through Reference.
      aw.ClassArray(arrayId, static_cast<std::int32_t>(pairs->size()), MemberType::System(kPair));
      ClassLayout pair;
      pair.name = kPair;
      pair.system = true;
      pair.memberNames = {"key", "value"};
      pair.memberTypes = {kInt, kBool};
      for (const auto& [key, value] : *pairs) {
        aw.ClassRecord(aw.NewId(), pair);
        aw.Int32(key);
        aw.Boolean(value);
      }
    });
  });
}

// The normal, daily and weekly lists share this form. The callback reads each entry through its
// pointer without a test, so an entry given to it must not be null.
void WriteAchievementList(Writer& w, const std::vector<std::shared_ptr<Player::Achievement>>& list) {
  WriteObjectList(w, kAchievement, list,
                  [](Writer& ew, std::int32_t id, const std::shared_ptr<Player::Achievement>& e) {
                    ew.ClassRecord(id, AchievementLayout());
                    WriteText(ew, e->m_id);
                    ew.Int32(e->m_point);
                    // The state is stored by number, so the values 0 to 3 of Achievement::State
                    // must keep their meaning.
                    WriteEnum(ew, kAchievementState, Number(e->m_state));
                    WriteOptional(ew, e->Reference, WriteAchievementRow);
                    ew.Boolean(e->IsUpdated);
                  });
}

void WritePlayer(Writer& w, const Player& p) {
  // The player is the root of the graph and takes the fixed id 1; ReadPlayer starts from that
  // root.
  w.ClassRecord(1, PlayerLayout());
  WriteText(w, p.m_uniqueId);
  WriteText(w, p.m_userId);
  WriteText(w, p.m_lastSavedTime);
  for (std::int32_t value : {p.m_tutorialStep, p.m_checkedDays, p.m_adRewardedDay, p.m_latestDailySpin,
                             p.m_latestCheckDay, p.m_latestDayInYear, p.m_latestWeekInYear, p.m_gamePoints})
    w.Int32(value);
  WriteObjectList(w, kItem, p.m_itemInventory, [](Writer& ew, std::int32_t id, const std::shared_ptr<Player::Item>& e) {
    ew.ClassRecord(id, ItemLayout());
    WriteText(ew, e->m_refId);
    ew.Int32(e->m_count);
    WriteOptional(ew, e->Reference, WriteItemRow);
  });
  // Stages are held by value, so there is no pointer to follow and no table row to store with
  // them.
  WriteObjectList(w, kStage, p.m_stageRecords, [](Writer& ew, std::int32_t id, const Player::Stage& e) {
    ew.ClassRecord(id, StageLayout());
    ew.Int32(e.m_level);
    ew.Int32(e.m_result);
  });
  WriteObjectList(w, kScore, p.m_scoreRecords,
                  [](Writer& ew, std::int32_t id, const std::shared_ptr<Player::Score>& e) {
                    ew.ClassRecord(id, ScoreLayout());
                    WriteText(ew, e->m_type);
                    // Scores are unsigned and use UInt32 both here and in ReadPlayer; as Int32, a
                    // score above 2147483647 would turn negative.
                    ew.UInt32(e->m_score);
                    ew.UInt32(e->m_cumulativeScore);
                    ew.Int32(e->m_level);
                  });
  WriteObjectList(w, kLauncher, p.m_launcherInventory,
                  [](Writer& ew, std::int32_t id, const std::shared_ptr<Player::Launcher>& e) {
                    ew.ClassRecord(id, LauncherLayout());
                    WriteText(ew, e->m_typeId);
                    WriteText(ew, e->m_shipId);
                    ew.Int32(e->m_upgrade);
                    WriteOptional(ew, e->Reference, WriteShipRow);
                  });
  WriteClaimed(w, p.m_claimedRecord);
  WriteStringList(w, p.m_rewarded);
  WriteAchievementList(w, p.m_normalAchievements);
  w.Int32(p.m_achievementsDayOfYear);
  WriteAchievementList(w, p.m_dailyAchievements);
  w.Int32(p.m_achievementsWeeklyOfYear);
  WriteAchievementList(w, p.m_weeklyAchievements);
  w.Boolean(p.m_isAssessment);
  w.Boolean(p.m_isFirstAssessment);
  w.Boolean(p.m_isSecondAssessment);
  WriteText(w, p.m_launcher);
}

// ---- reading ----

// A readable record with one field out of its range keeps everything else: the field is put back in range
// or its entry dropped, with a line that says which.
void Mended(const std::string& what) {
  QIB::Log::Warning("Stored record mended: " + what);
}

// An empty entry in one of the record's lists holds nothing the player had; it costs itself, not the record.
std::function<void()> NullDropped(std::string_view member) {
  // The member name is copied into the callback, since the text behind a string_view may be gone
  // before the callback runs.
  return [list = std::string(member)] { Mended("a null entry of " + list + " dropped"); };
}

// Far past any stage the game ships: a stored number beyond it is damage, and filling up to it would
// take the memory of millions of records.
constexpr std::int32_t kFarthestStage = 10000;

// Stage n sits at position n - 1, since the rules find a stage by its place. A stored stage out of
// sequence still keeps its grade at its own number: a gap before it is filled with ungraded stages, as a
// clear beyond the next stage fills it, and a stage listed twice keeps its better grade.
void PlaceStage(std::vector<Player::Stage>& stages, Player::Stage stage) {
  // A grade of 5 becomes 3 and one of -2 becomes 0. The range matters because ClearLevel keeps the
  // larger grade and sums them all, so a stored 9 would never be replaced by a real grade and
  // would swell the total.
  if (stage.m_result < 0 || stage.m_result > 3) {
    Mended("a grade of stage " + std::to_string(stage.m_level) + " out of range kept within 0 to 3");
    stage.m_result = std::clamp(stage.m_result, 0, 3);
  }
  // This test must come before the place is worked out: 0 would give position -1, and a huge
  // number would fill the list all the way up to it.
  if (stage.m_level < 1 || stage.m_level > kFarthestStage) {
    Mended("a stage numbered " + std::to_string(stage.m_level) + " dropped");
    return;
  }
  // With 2 stages placed, a stored stage 5 of grade 3 adds 3, 4 and 5 ungraded, and 5 then gets
  // its grade. A second stage 2 differs from the next number, 3, so it is reported as out of
  // sequence and adds no place.
  auto next = static_cast<std::int32_t>(stages.size()) + 1;
  if (stage.m_level != next) Mended("stage " + std::to_string(stage.m_level) + " out of sequence put in its place");
  while (static_cast<std::int32_t>(stages.size()) < stage.m_level)
    stages.push_back({static_cast<std::int32_t>(stages.size()) + 1, 0});
  Player::Stage& kept = stages[static_cast<size_t>(stage.m_level - 1)];
  // New and repeated stages both pass here: a fresh place takes the stored grade over its 0, while
  // a grade of 1 that follows a 3 for the same stage leaves the 3.
  kept.m_result = std::max(kept.m_result, stage.m_result);
}

// A null record gives a null row, so an item stored without a row is read back without one. Values
// are found by name, whatever their stored order.
std::shared_ptr<Data::Item> ReadItemRow(const View& v, const Record* r) {
  if (!r) return nullptr;
  // The visit must be a named local: it lasts until the function returns and so spans the reads
  // below, while an unnamed temporary would end on this line.
  View::Visit visit(v, *r);
  auto row = std::make_shared<Data::Item>();
  row->m_category = v.StringOr(*r, "m_category");
  row->m_type = v.StringOr(*r, "m_type");
  row->m_icon = v.StringOr(*r, "m_icon");
  row->m_nameTag = v.StringOr(*r, "m_nameTag");
  row->m_descTag = v.StringOr(*r, "m_descTag");
  row->m_price = v.Int32(*r, "m_price");
  row->Category = static_cast<Data::ItemCategory>(v.EnumValue(*r, Backing("Category"), kItemCategory, 0));
  row->Type = static_cast<Data::ItemType>(v.EnumValue(*r, Backing("Type"), kItemType, 0));
  row->m_id = v.StringOr(*r, "Element+m_id");
  return row;
}

std::shared_ptr<Data::Reward> ReadReward(const View& v, const Record* r) {
  if (!r) return nullptr;
  View::Visit visit(v, *r);
  auto reward = std::make_shared<Data::Reward>();
  reward->m_type = static_cast<Data::RewardType>(v.EnumValue(*r, "m_type", kRewardType, 0));
  reward->m_value = v.StringOr(*r, "m_value");
  reward->m_count = v.Int32(*r, "m_count");
  if (const Value* item = v.Member(*r, "m_item")) reward->m_item = ReadItemRow(v, v.Object(*item, kItemRow));
  return reward;
}

std::shared_ptr<Data::Ship> ReadShipRow(const View& v, const Record* r) {
  if (!r) return nullptr;
  View::Visit visit(v, *r);
  auto row = std::make_shared<Data::Ship>();
  row->m_type = v.StringOr(*r, "m_type");
  row->m_category = v.StringOr(*r, "m_category");
  row->m_alignment = v.Int32(*r, "m_alignment");
  row->m_open = v.Boolean(*r, "m_open");
  row->m_nameTag = v.StringOr(*r, "m_nameTag");
  row->m_skillNameTag = v.StringOr(*r, "m_skillNameTag");
  row->m_descTag = v.StringOr(*r, "m_descTag");
  row->m_templateName = v.StringOr(*r, "m_templateName");
  row->m_spriteName = v.StringOr(*r, "m_spriteName");
  row->m_ability = v.Single(*r, "m_ability");
  row->m_upgrade = v.Int32(*r, "m_upgrade", 1);
  row->m_requiredItem = v.StringOr(*r, "m_requiredItem");
  row->m_requiredCount = v.Int32(*r, "m_requiredCount");
  row->Category = static_cast<Data::ShipCategory>(v.EnumValue(*r, Backing("Category"), kShipCategory, 5));
  row->m_id = v.StringOr(*r, "Element+m_id");
  return row;
}

std::shared_ptr<Data::Achievement> ReadAchievementRow(const View& v, const Record* r) {
  if (!r) return nullptr;
  View::Visit visit(v, *r);
  auto row = std::make_shared<Data::Achievement>();
  row->m_category = v.StringOr(*r, "m_category");
  row->m_order = v.Int32(*r, "m_order");
  row->m_group = v.Int32(*r, "m_group");
  row->m_nameTag = v.StringOr(*r, "m_nameTag");
  row->m_descTag = v.StringOr(*r, "m_descTag");
  row->m_icon = v.StringOr(*r, "m_icon");
  row->m_required = v.StringOr(*r, "m_required");
  row->m_goal = v.Int32(*r, "m_goal");
  row->m_rewardType = v.StringOr(*r, "m_rewardType");
  row->m_rewardValue = v.StringOr(*r, "m_rewardValue");
  row->m_rewardCount = v.Int32(*r, "m_rewardCount");
  row->m_condition = v.StringOr(*r, "m_condition");
  row->m_param1 = v.StringOr(*r, "m_param1");
  row->m_param2 = v.StringOr(*r, "m_param2");
  row->m_param3 = v.StringOr(*r, "m_param3");
  row->m_googleId = v.StringOr(*r, "m_googleId");
  row->m_iosId = v.StringOr(*r, "m_iosId");
  row->Category = static_cast<AchievementCategory>(v.EnumValue(*r, Backing("Category"), kCategory, -1));
  // The reward is set only when the member is there and not null; otherwise the row's Reward stays
  // unset, and WriteAchievementRow writes a null for it again.
  if (const Value* reward = v.Member(*r, Backing("Reward")))
    if (auto read = ReadReward(v, v.Object(*reward, kReward))) row->Reward = *read;
  row->Condition = static_cast<AchievementCondition>(v.EnumValue(*r, Backing("Condition"), kCondition, 0));
  // Parameter starts from the three single texts and is then overlaid by the stored array. With an
  // array of 2 texts, those replace the first two and the third stays as m_param3; a longer array
  // is cut off at the size of Parameter. A null text in the array becomes an empty one.
  row->Parameter = {row->m_param1, row->m_param2, row->m_param3};
  if (const Value* parameters = v.Member(*r, Backing("Parameter"))) {
    if (const Record* array = v.Array(*parameters)) {
      for (size_t i = 0; i < array->values.size() && i < row->Parameter.size(); ++i)
        row->Parameter[i] = v.Text(array->values[i]).value_or("");
    }
  }
  row->m_id = v.StringOr(*r, "Element+m_id");
  return row;
}

std::vector<std::shared_ptr<Player::Achievement>> ReadAchievements(const View& v, const Record& owner,
                                                                   std::string_view member) {
  std::vector<std::shared_ptr<Player::Achievement>> list;
  for (const Record* r : ReadObjectList(v, owner, member, kAchievement, NullDropped(member))) {
    View::Visit visit(v, *r);
    auto e = std::make_shared<Player::Achievement>();
    e->m_id = v.StringOr(*r, "m_id");
    e->m_point = v.Int32(*r, "m_point");
    std::int32_t state = v.EnumValue(*r, "m_state", kAchievementState, 1);
    // The range is tested before the cast below, so no entry in the list holds a state outside the
    // enum. A state of 7 costs this entry alone; the loop goes on with the next.
    if (state < 0 || state > 3) {
      Mended("an achievement of state " + std::to_string(state) + " dropped");
      continue;
    }
    // Progress divides the point by the goal, so a negative point would give a negative share.
    if (e->m_point < 0) {
      Mended("a negative achievement point counted as 0");
      e->m_point = 0;
    }
    e->m_state = static_cast<Player::Achievement::State>(state);
    if (const Value* reference = v.Member(*r, Backing("Reference")))
      e->Reference = ReadAchievementRow(v, v.Object(*reference, kAchievementRow));
    e->IsUpdated = v.Boolean(*r, Backing("IsUpdated"));
    list.push_back(std::move(e));
  }
  return list;
}

// A missing member, a null or a dictionary without pairs gives an empty map; the last is how
// WriteClaimed stores an empty one. If a key occurs twice, the later pair wins.
std::map<std::int32_t, bool> ReadClaimed(const View& v, const Record& owner) {
  std::map<std::int32_t, bool> claimed;
  const Value* member = v.Member(owner, "m_claimedRecord");
  if (!member) return claimed;
  const Record* dictionary = v.Object(*member, kDictionary);
  if (!dictionary) return claimed;
  View::Visit visit(v, *dictionary);
  const Value* pairs = v.Member(*dictionary, "KeyValuePairs");
  const Record* array = pairs ? v.Array(*pairs) : nullptr;
  if (!array) return claimed;
  for (const Value& element : array->values) {
    const Record* pair = v.Object(element, kPair);
    if (!pair) {
      Mended("a null entry of m_claimedRecord dropped");
      continue;
    }
    claimed[v.Int32(*pair, "key")] = v.Boolean(*pair, "value");
  }
  return claimed;
}

// Builds the record in a local and returns it whole, so an exception on the way leaves the caller
// with nothing half read. Negative counts, grades out of range and unknown achievement states are
// mended during the read, before the rules of PlayerManager work on them.
Player ReadPlayer(const View& v) {
  const Record& r = v.Root(kPlayer);
  View::Visit visit(v, r);
  Player p;
  p.m_uniqueId = v.StringOr(r, "m_uniqueId");
  p.m_userId = v.StringOr(r, "m_userId");
  p.m_lastSavedTime = v.StringOr(r, "m_lastSavedTime");
  p.m_tutorialStep = v.Int32(r, "m_tutorialStep");
  p.m_checkedDays = v.Int32(r, "m_checkedDays");
  p.m_adRewardedDay = v.Int32(r, "m_adRewardedDay");
  p.m_latestDailySpin = v.Int32(r, "m_latestDailySpin");
  p.m_latestCheckDay = v.Int32(r, "m_latestCheckDay");
  p.m_latestDayInYear = v.Int32(r, "m_latestDayInYear");
  p.m_latestWeekInYear = v.Int32(r, "m_latestWeekInYear");
  p.m_gamePoints = v.Int32(r, "m_gamePoints");
  // CheckedDay takes the remainder by the number of rows, and in C++ that keeps the sign: -3 over
  // 7 rows would give -3, which is no place in the table.
  if (p.m_checkedDays < 0) {
    Mended("a negative count of check-ins counted as 0");
    p.m_checkedDays = 0;
  }
  for (const Record* e : ReadObjectList(v, r, "m_itemInventory", kItem, NullDropped("m_itemInventory"))) {
    View::Visit inner(v, *e);
    auto item = std::make_shared<Player::Item>();
    item->m_refId = v.StringOr(*e, "m_refId");
    item->m_count = v.Int32(*e, "m_count");
    // The entry is kept with 0, so its id and row survive, and a later AddItem counts up from 0
    // and not from below it.
    if (item->m_count < 0) {
      Mended("a negative count of " + item->m_refId + " counted as 0");
      item->m_count = 0;
    }
    if (const Value* reference = v.Member(*e, Backing("Reference")))
      item->Reference = ReadItemRow(v, v.Object(*reference, kItemRow));
    p.m_itemInventory.push_back(std::move(item));
  }
  // Stages go through PlaceStage one at a time and in stored order, as each is placed against the
  // stages read before it.
  for (const Record* e : ReadObjectList(v, r, "m_stageRecords", kStage, NullDropped("m_stageRecords")))
    PlaceStage(p.m_stageRecords, {v.Int32(*e, "m_level"), v.Int32(*e, "m_result")});
  for (const Record* e : ReadObjectList(v, r, "m_scoreRecords", kScore, NullDropped("m_scoreRecords"))) {
    auto score = std::make_shared<Player::Score>();
    score->m_type = v.StringOr(*e, "m_type");
    score->m_score = v.UInt32(*e, "m_score");
    score->m_cumulativeScore = v.UInt32(*e, "m_cumulativeScore");
    score->m_level = v.Int32(*e, "m_level");
    p.m_scoreRecords.push_back(std::move(score));
  }
  for (const Record* e : ReadObjectList(v, r, "m_launcherInventory", kLauncher, NullDropped("m_launcherInventory"))) {
    View::Visit inner(v, *e);
    auto launcher = std::make_shared<Player::Launcher>();
    launcher->m_typeId = v.StringOr(*e, "m_typeId");
    launcher->m_shipId = v.StringOr(*e, "m_shipId");
    launcher->m_upgrade = v.Int32(*e, "m_upgrade", 1);
    // HasUpgradebleLauncher looks for the row of m_upgrade + 1, so a grade of 0 would offer grade
    // 1 as the next, the grade at which AddLauncher already starts a ship.
    if (launcher->m_upgrade < 1) {
      Mended("a grade of " + launcher->m_shipId + " below 1 counted as 1");
      launcher->m_upgrade = 1;
    }
    // This copy serves until PrepareLauncher looks the row up again by m_shipId; it then gives way
    // to the current row, or to null when the table has none.
    if (const Value* reference = v.Member(*e, Backing("Reference")))
      launcher->Reference = ReadShipRow(v, v.Object(*reference, kShipRow));
    p.m_launcherInventory.push_back(std::move(launcher));
  }
  p.m_claimedRecord = ReadClaimed(v, r);
  p.m_rewarded = ReadStringList(v, r, "m_rewarded");
  p.m_normalAchievements = ReadAchievements(v, r, "m_normalAchievements");
  p.m_achievementsDayOfYear = v.Int32(r, "m_achievementsDayOfYear");
  p.m_dailyAchievements = ReadAchievements(v, r, "m_dailyAchievements");
  p.m_achievementsWeeklyOfYear = v.Int32(r, "m_achievementsWeeklyOfYear");
  p.m_weeklyAchievements = ReadAchievements(v, r, "m_weeklyAchievements");
  p.m_isAssessment = v.Boolean(r, "m_isAssessment");
  p.m_isFirstAssessment = v.Boolean(r, "m_isFirstAssessment");
  p.m_isSecondAssessment = v.Boolean(r, "m_isSecondAssessment");
  p.m_launcher = v.StringOr(r, "m_launcher");
  return p;
}

}  // namespace

std::string Player::ToBytes() const {
  Writer writer(kLibraryName);
  WritePlayer(writer, *this);
  return writer.Finish();
}

Player Player::FromBytes(std::string_view bytes) {
  // Parse gets the bytes with their length, so zero bytes inside the binary form do not cut it
  // short. The graph is declared before the view built on it and therefore outlives it.
  Graph graph = Parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  View view(graph);
  Player player = ReadPlayer(view);
  player.Initialize();
  return player;
}

std::string Player::Serialize() const {
  return engine::Base64Encode(ToBytes());
}

// Text that is not Base64 throws the same FormatError as an unreadable graph, which
// PlayerManager::Load catches to set the text aside and start a new record.
Player Player::Deserialize(std::string_view base64) {
  auto bytes = engine::Base64Decode(base64);
  if (!bytes) throw FormatError("The input is not a valid Base-64 string.");
  // The decoded bytes stay in this function's local until FromBytes returns, and the player it
  // builds holds its own strings, so nothing in the result points back into them.
  return FromBytes({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

}  // namespace Ricochet
