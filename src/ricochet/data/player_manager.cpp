/*
 * Keeps one player record in memory and applies the game's rules to it. Load reads the stored text
 * or makes a new record, then Prepare hands it to the achievements manager and sees to the ships.
 * The rules reach the record through Rec, which makes an empty one when none is held, and their
 * changes stay in memory until Save. Coins live in the shared player data and read as 0 without an
 * engine. Item and ship lookups return raw pointers owned by the record, so they end when it is
 * replaced.
 */
#include "ricochet/data/player_manager.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/support/ascii_case.h"
#include "engine/support/guid.h"
#include "engine/support/ticks.h"
#include "framework/core/context.h"
#include "framework/core/log.h"
#include "hub_services/player_data_manager.h"
#include "platform/preferences.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/nrbf/format.h"
#include "ricochet/data/tables.h"

namespace Ricochet {
namespace {

using QIB::Log;

engine::Ticks Now() {
  return QIB::Sys::Context::LocalTicks();
}
std::int32_t DayOfMonth() {
  return engine::FromTicks(Now()).day;
}
std::int32_t DayOfYear() {
  return engine::DayOfYear(Now());
}

const ContentConfigure* Config() {
  return ContentConfigure::IsValidInstance() ? ContentConfigure::Instance() : nullptr;
}

// The shared record of the engine the game runs in.
hub_services::PlayerDataManager* Shared() {
  engine::Engine* engine = QIB::Sys::Context::Engine();
  return engine ? hub_services::PlayerDataManager::Instance(*engine) : nullptr;
}

// Without a valid achievements manager the report is dropped, so ships can be added or upgraded
// before one exists. The points passed by both callers are totals counted over the inventory, not
// steps.
void ReportProgress(AchievementCondition condition, std::int32_t points, const std::vector<std::string>& parameters) {
  AchievementsManager* manager = AchievementsManager::IsValidInstance() ? AchievementsManager::Instance() : nullptr;
  if (manager) manager->UpdateAchievements(condition, points, parameters);
}

}  // namespace

// A record made here is bare: it lacks the unique id and the supplies that CreateNewPlayer adds.
// The reference holds until s_player is replaced.
Player& PlayerManager::Rec() {
  if (!s_player) s_player = std::make_unique<Player>();
  return *s_player;
}

void PlayerManager::Initialize() {
  s_player.reset();
}

bool PlayerManager::Load() {
  Log::Trace("Load saved data from local storage.");
  platform::PreferenceStore* store = QIB::Sys::Context::Preferences();
  std::string stored = store ? store->GetString(FILE_NAME, "") : std::string();
  bool fresh = stored.empty();
  if (!fresh) {
    try {
      // Deserialize throws before s_player is assigned, so a failed read leaves the earlier value
      // in place until CreateNewPlayer replaces it.
      s_player = std::make_unique<Player>(Player::Deserialize(stored));
    } catch (const Nrbf::FormatError& error) {
      Log::Error(error.what());
      // The unreadable text is kept aside, not lost, before the new record is saved over it.
      store->SetString(UNREADABLE_FILE_NAME, stored);
      fresh = true;
    }
  }
  if (fresh) {
    CreateNewPlayer();
    Save();
  }
  Prepare();
  return true;
}

void PlayerManager::Save() {
  Player& player = Rec();
  // Stamped before Serialize so that the stored text carries the time of this save.
  player.m_lastSavedTime = engine::DateTimeText(Now());
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences())
    store->SetString(FILE_NAME, player.Serialize());
}

void PlayerManager::Clear() {
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences()) store->DeleteKey(FILE_NAME);
  s_player.reset();
}

// s_player is set before the supplies are given, because AddReward reaches AddItem, which writes
// to the record through Rec. The unique id stays empty when the engine has no random service.
// Supplies of coins go to the shared total and do not become part of the record.
Player& PlayerManager::CreateNewPlayer() {
  s_player = std::make_unique<Player>();
  engine::Engine* engine = QIB::Sys::Context::Engine();
  if (engine && engine->GetServices().random) s_player->m_uniqueId = engine::NewGuidText(engine->GetRandom());
  s_player->Initialize();
  if (const ContentConfigure* config = Config())
    for (const Data::Reward& supply : config->m_supplies)
      AddReward(supply);
  return *s_player;
}

// The manager receives the record first, since PrepareLauncher may add a ship and AddLauncher
// reports that to the same manager.
void PlayerManager::Prepare() {
  AchievementsManager* manager = AchievementsManager::IsValidInstance() ? AchievementsManager::Instance() : nullptr;
  if (manager) manager->Initialize(Rec());
  PrepareLauncher();
}

void PlayerManager::AddDefaultLauncher() {
  Log::Trace("Add default launcher.");
  if (const ContentConfigure* config = Config()) AddLauncher(config->m_defLauncher);
}

// Relinks each ship to the current tables, then sees to the current ship. For example, when the
// current ship's row is gone but another ship is still linked, no ship is added and m_launcher
// moves to the first linked one.
void PlayerManager::PrepareLauncher() {
  Player& player = Rec();
  for (auto& launcher : player.m_launcherInventory)
    launcher->Update();
  // A ship whose rows have left the tables stays in the record but cannot be flown; with no ship that
  // can, the player gets the default one.
  auto flyable = [](const std::shared_ptr<Player::Launcher>& launcher) { return launcher->Reference != nullptr; };
  if (std::none_of(player.m_launcherInventory.begin(), player.m_launcherInventory.end(), flyable)) AddDefaultLauncher();
  // Looked up after the default ship may have been added, so a new player, whose m_launcher is
  // empty, can get that ship as the current one.
  Player::Launcher* current = GetLauncher();
  if (player.m_launcher.empty() || !current || !current->Reference) {
    auto first = std::find_if(player.m_launcherInventory.begin(), player.m_launcherInventory.end(), flyable);
    if (first != player.m_launcherInventory.end()) {
      player.m_launcher = (*first)->m_typeId;
      Log::Trace("Set launcher - " + player.m_launcher);
    }
  }
}

std::int32_t PlayerManager::GamePoints() {
  hub_services::PlayerDataManager* shared = Shared();
  return shared ? shared->Totalgold() : 0;
}

void PlayerManager::AddGamePoint(std::int32_t amount) {
  if (hub_services::PlayerDataManager* shared = Shared()) shared->SetTotalgold(shared->Totalgold() + amount);
}

// The item plays no part in the payment. With 100 coins, an amount of 100 passes and leaves 0; 101
// is refused and changes nothing.
bool PlayerManager::ConsumeGamePoint(std::int32_t amount, const Data::Item* /*item*/) {
  hub_services::PlayerDataManager* shared = Shared();
  if (!shared || shared->Totalgold() < amount) return false;
  shared->SetTotalgold(shared->Totalgold() - amount);
  EventMessenger::Broadcast(Message::UpdateAssets);
  return true;
}

void PlayerManager::AddReward(const Data::Reward& reward) {
  if (reward.m_type == Data::RewardType::Item)
    AddItem(reward.m_value, reward.m_count);
  else if (reward.m_type == Data::RewardType::GamePoint)
    AddGamePoint(reward.m_count);
  EventMessenger::Broadcast(Message::UpdateAssets);
}

// The id is compared in lower case with entries that SaveRewardClaimed stores in lower case, so
// Gift_A and gift_a count as one claim.
bool PlayerManager::IsRewardClaimed(std::string_view id) {
  const auto& rewarded = Rec().m_rewarded;
  return std::find(rewarded.begin(), rewarded.end(), engine::AsciiLower(id)) != rewarded.end();
}

void PlayerManager::SaveRewardClaimed(std::string_view id) {
  if (!IsRewardClaimed(id)) Rec().m_rewarded.push_back(engine::AsciiLower(id));
}

// An id without a row is logged and adds nothing. A known id adds to the entry already held: 3
// owned and a count of 2 make 5.
void PlayerManager::AddItem(const std::string& id, std::int32_t count) {
  const Data::ItemTable* items = Data::GetTable<Data::ItemTable>();
  const Data::Item* row = items ? items->FindRow(id) : nullptr;
  if (!row) {
    Log::Error("Invalid item reference - id: " + id);
    return;
  }
  Player::Item* owned = FindItemWithReference(id);
  if (!owned) {
    auto added = std::make_shared<Player::Item>();
    added->m_refId = id;
    added->Reference = items->FindShared(id);
    Rec().m_itemInventory.push_back(added);
    owned = added.get();
  }
  owned->m_count += count;
}

Player::Item* PlayerManager::FindItemWithReference(std::string_view id) {
  for (auto& item : Rec().m_itemInventory)
    if (item->m_refId == id) return item.get();
  return nullptr;
}

// Entries spent down to 0 remain in the inventory, so the count is tested as well as the type. The
// first match in inventory order wins.
Player::Item* PlayerManager::FindItem(Data::ItemType type) {
  for (auto& item : Rec().m_itemInventory)
    if (item->Reference && item->Reference->Type == type && item->m_count > 0) return item.get();
  return nullptr;
}

bool PlayerManager::HasItem(std::string_view id, std::int32_t quantity) {
  Player::Item* owned = FindItemWithReference(id);
  return owned && owned->m_count >= quantity;
}

std::int32_t PlayerManager::GetItemCount(std::string_view id) {
  Player::Item* owned = FindItemWithReference(id);
  return owned ? owned->m_count : 0;
}

bool PlayerManager::IsConsumable(const Data::Item& row) {
  return GetItemCount(row.m_id) >= 1 || GamePoints() >= row.m_price;
}

bool PlayerManager::ConsumeItem(std::string_view id, std::int32_t required) {
  Player::Item* owned = FindItemWithReference(id);
  if (!owned || owned->m_count < required) return false;
  owned->m_count -= required;
  return true;
}

// An owned item is spent before coins. Otherwise a positive price overrides the row's: with
// m_price 50, a price of 0 or less charges 50 and a price of 30 charges 30.
bool PlayerManager::ConsumeItem(const Data::Item& row, Player::Item* owned, std::int32_t price) {
  if (owned && owned->m_count > 0) return ConsumeItem(owned->m_refId, 1);
  return ConsumeGamePoint(price <= 0 ? row.m_price : price, &row);
}

Player::Launcher* PlayerManager::GetLauncher() {
  return FindLauncher(Rec().m_launcher);
}

Player::Launcher* PlayerManager::FindLauncher(std::string_view typeId) {
  for (auto& launcher : Rec().m_launcherInventory)
    if (launcher->m_typeId == typeId) return launcher.get();
  return nullptr;
}

// A type already owned is left as it is, grade included. A new one starts from the table row of
// grade 1.
void PlayerManager::AddLauncher(const std::string& typeId) {
  if (HasLauncher(typeId)) return;
  const Data::ShipTable* ships = Data::GetTable<Data::ShipTable>();
  const Data::Ship* first = ships ? ships->Find(typeId, 1) : nullptr;
  if (!first) {
    Log::Error("Invalid launcher id - " + typeId);
    return;
  }
  auto launcher = std::make_shared<Player::Launcher>();
  launcher->m_typeId = typeId;
  launcher->m_shipId = first->m_id;
  launcher->m_upgrade = 1;
  // Links the row before the count below, which passes over ships without a Reference; the new
  // ship would otherwise be missing from its own total.
  launcher->Update();
  Rec().m_launcherInventory.push_back(launcher);
  std::int32_t same = 0;
  for (auto& owned : Rec().m_launcherInventory)
    if (owned->Reference && owned->Reference->Category == first->Category) ++same;
  ReportProgress(AchievementCondition::ACQUIRE, same, {"launcher", engine::AsciiLower(first->m_category)});
}

// The reported count takes in every ship at the new grade or above. With grades 1, 2 and 4,
// raising the 2 to 3 reports 2 ships with the parameter "3".
void PlayerManager::UpgradeLauncher(std::string_view typeId, const std::string& shipId) {
  Player::Launcher* launcher = FindLauncher(typeId);
  if (!launcher) return;
  launcher->m_shipId = shipId;
  launcher->m_upgrade += 1;
  launcher->Update();
  std::int32_t atOrAbove = 0;
  for (auto& owned : Rec().m_launcherInventory)
    if (owned->m_upgrade >= launcher->m_upgrade) ++atOrAbove;
  ReportProgress(AchievementCondition::UPGRADE, atOrAbove, {"launcher", std::to_string(launcher->m_upgrade)});
}

Player::Launcher* PlayerManager::SetLauncher(std::string_view typeId) {
  Player::Launcher* launcher = FindLauncher(typeId);
  if (!launcher) {
    Log::Error("Invalid launcher id - " + std::string(typeId));
    return nullptr;
  }
  Rec().m_launcher = std::string(typeId);
  return launcher;
}

bool PlayerManager::HasUpgradebleLauncher() {
  for (auto& launcher : Rec().m_launcherInventory) {
    if (launcher->m_upgrade >= Data::MAX_UPGRADE || !launcher->Reference) continue;
    const Data::ShipTable* ships = Data::GetTable<Data::ShipTable>();
    const Data::Ship* next = ships ? ships->Find(launcher->m_typeId, launcher->m_upgrade + 1) : nullptr;
    if (next && next->m_requiredCount <= 0) return true;
  }
  return false;
}

bool PlayerManager::HasBuildableLauncher() {
  const Data::ShipTable* ships = Data::GetTable<Data::ShipTable>();
  if (!ships) return false;
  for (const Data::Ship* first : ships->DefaultList())
    if (!HasLauncher(first->m_type) && first->m_requiredCount <= 0) return true;
  return false;
}

// Records a clear and returns the sum of all grades. With 2 stages on record, clearing stage 5 at
// grade 3 fills in 3 and 4 with grade 0 and then stores 3 for stage 5. A grade lower than the
// stored one changes nothing, and a stage below 1 only returns the sum.
std::int32_t PlayerManager::ClearLevel(std::int32_t stage, std::int32_t grade) {
  auto& stages = Rec().m_stageRecords;
  if (stage >= 1) {
    while (static_cast<std::int32_t>(stages.size()) < stage)
      stages.push_back({static_cast<std::int32_t>(stages.size()) + 1, 0});
    Player::Stage& record = stages[static_cast<size_t>(stage - 1)];
    record.m_result = std::max(record.m_result, grade);
  }
  std::int32_t total = 0;
  for (const Player::Stage& record : stages)
    total += record.m_result;
  return total;
}

// With 4 stages on record, 5 is Play, 6 is NoPlay and 4 is Clear, whatever its grade.
Player::Stage::State PlayerManager::GetClearState(std::int32_t stage) {
  auto next = static_cast<std::int32_t>(Rec().m_stageRecords.size()) + 1;
  if (stage == next) return Player::Stage::State::Play;
  return stage > next ? Player::Stage::State::NoPlay : Player::Stage::State::Clear;
}

// Points into the vector itself, so a ClearLevel that adds stages can make the pointer invalid.
const Player::Stage* PlayerManager::GetClearInfo(std::int32_t stage) {
  auto& stages = Rec().m_stageRecords;
  if (stage < 1 || stage > static_cast<std::int32_t>(stages.size())) return nullptr;
  return &stages[static_cast<size_t>(stage - 1)];
}

std::int32_t PlayerManager::GetLastLevel() {
  auto& stages = Rec().m_stageRecords;
  return stages.empty() ? 0 : stages.back().m_level;
}

// The last level is taken once and kept, so a later clear does not move it; SetAvailableLevel sets
// another value, and one of 0 or less makes the next call look it up again.
std::int32_t PlayerManager::GetAvailableLevel() {
  if (s_availableLevel <= 0) s_availableLevel = GetLastLevel();
  return s_availableLevel;
}

// Null for a mode without a score; the getters turn that into 0 without adding an entry, while the
// update methods go through ScoreOf, which adds one.
const Player::Score* PlayerManager::FindScore(std::string_view mode) {
  for (auto& score : Rec().m_scoreRecords)
    if (score->m_type == mode) return score.get();
  return nullptr;
}

Player::Score& PlayerManager::ScoreOf(std::string_view mode) {
  for (auto& score : Rec().m_scoreRecords)
    if (score->m_type == mode) return *score;
  auto added = std::make_shared<Player::Score>();
  added->m_type = std::string(mode);
  Rec().m_scoreRecords.push_back(added);
  return *added;
}

std::uint32_t PlayerManager::GetBestScore(std::string_view mode) {
  const Player::Score* score = FindScore(mode);
  return score ? score->m_score : 0;
}
std::int32_t PlayerManager::GetBestLevel(std::string_view mode) {
  const Player::Score* score = FindScore(mode);
  return score ? score->m_level : 0;
}
std::uint32_t PlayerManager::GetCumulativeScore(std::string_view mode) {
  const Player::Score* score = FindScore(mode);
  return score ? score->m_cumulativeScore : 0;
}
std::uint32_t PlayerManager::UpdateBestScore(std::string_view mode, std::uint32_t score) {
  Player::Score& record = ScoreOf(mode);
  record.m_score = std::max(record.m_score, score);
  return record.m_score;
}
std::int32_t PlayerManager::UpdateBestLevel(std::string_view mode, std::int32_t level) {
  Player::Score& record = ScoreOf(mode);
  record.m_level = std::max(record.m_level, level);
  return record.m_level;
}
std::uint32_t PlayerManager::AddCumulativeScore(std::string_view mode, std::uint32_t score) {
  Player::Score& record = ScoreOf(mode);
  record.m_cumulativeScore += score;  // unsigned: wraps modulo 2^32
  return record.m_cumulativeScore;
}

std::int32_t PlayerManager::Today() {
  return DayOfMonth();
}

// Refuses a second check-in while the stored day matches today. m_checkedDays keeps growing;
// CheckedDay and NextDay wrap it onto the table.
bool PlayerManager::DailyCheck() {
  Player& player = Rec();
  std::int32_t today = DayOfMonth();
  if (player.m_latestCheckDay == today) return false;
  player.m_latestCheckDay = today;
  player.m_checkedDays += 1;
  return true;
}

bool PlayerManager::IsNewDailyCheck() {
  return Rec().m_latestCheckDay != DayOfMonth();
}

namespace {
std::int32_t DailyRows() {
  const Data::DailyRewardTable* table = Data::GetTable<Data::DailyRewardTable>();
  return table ? table->Count() : 0;
}
}  // namespace

// With 7 rows, 9 check-ins give 2 here and 3 in NextDay. Without rows the plain count is used,
// which avoids a remainder by zero.
std::int32_t PlayerManager::CheckedDay() {
  std::int32_t rows = DailyRows();
  return rows == 0 ? Rec().m_checkedDays : Rec().m_checkedDays % rows;
}

std::int32_t PlayerManager::NextDay() {
  std::int32_t rows = DailyRows();
  return rows == 0 ? Rec().m_checkedDays + 1 : (Rec().m_checkedDays + 1) % rows;
}

std::int32_t PlayerManager::LastCheckedDay() {
  return Rec().m_latestCheckDay;
}
void PlayerManager::SetLastCheckedDay(std::int32_t day) {
  Rec().m_latestCheckDay = day;
}
std::int32_t PlayerManager::AdRewardDays() {
  return Rec().m_adRewardedDay;
}
void PlayerManager::SetAdRewarded() {
  Rec().m_adRewardedDay = DayOfMonth();
}
std::int32_t PlayerManager::DailySpinDay() {
  return Rec().m_latestDailySpin;
}
void PlayerManager::UpdateDailySpin() {
  Rec().m_latestDailySpin = DayOfMonth();
}
bool PlayerManager::IsCompletedTutorial() {
  return Rec().m_tutorialStep < 0;
}
void PlayerManager::TutorialCompleted() {
  Rec().m_tutorialStep = -1;
}

// An empty list counts as out of date too, so a new record asks for missions at once. This goes by
// the day of the year, unlike the counters above.
bool PlayerManager::IsInvalidDailyAchievements() {
  return Rec().m_dailyAchievements.empty() || Rec().m_achievementsDayOfYear != DayOfYear();
}

void PlayerManager::ResetDailyAchievements(std::vector<std::shared_ptr<Player::Achievement>> list) {
  Rec().m_dailyAchievements = std::move(list);
  Rec().m_achievementsDayOfYear = DayOfYear();
}

bool PlayerManager::IsInvalidWeeklyAchievements() {
  return Rec().m_weeklyAchievements.empty() || Rec().m_achievementsWeeklyOfYear != GetWeekOfYear();
}

void PlayerManager::ResetWeeklyAchievements(std::vector<std::shared_ptr<Player::Achievement>> list) {
  Rec().m_weeklyAchievements = std::move(list);
  Rec().m_achievementsWeeklyOfYear = GetWeekOfYear();
}

std::int32_t PlayerManager::GetWeekOfYear() {
  return engine::WeekOfYear(Now(), engine::Weekday::Monday);
}

}  // namespace Ricochet
