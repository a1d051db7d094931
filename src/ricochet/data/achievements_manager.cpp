/*
 * Matches reports of what the player did against achievement rows, adds points to the entries
 * concerned, queues a notice when one completes and pays out on a claim. Entries are shared
 * between the player's record and a lookup table by id, so a change through one is seen through
 * the other. Initialize fills that table and has to run before reports, because entries created
 * without a record are not stored in it. A claimed mission is itself reported as progress, which
 * is how goals that count missions advance.
 */
#include "ricochet/data/achievements_manager.h"

#include <algorithm>

#include "framework/core/log.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"

namespace Ricochet {
namespace {

using QIB::Log;
using State = Player::Achievement::State;

const Data::AchievementTable* Table() {
  return Data::GetTable<Data::AchievementTable>();
}

}  // namespace

// Registers the missions of one list and looks up the group entry. The lookup covers the whole
// table, and group becomes null when the id is not there, which also clears a pointer left from an
// earlier run.
void AchievementsManager::AddMissions(std::vector<std::shared_ptr<Entry>>& list, const std::string& groupId,
                                      std::shared_ptr<Entry>& group) {
  for (auto& entry : list) {
    entry->Update();
    if (!entry->Reference) continue;  // its row has left the tables: kept in the record, never counted
    // The first entry with an id wins; a later one stays in the record but is not reachable by id.
    if (m_achievementTable.count(entry->m_id)) {
      Log::Error("Alreay exist in table - " + entry->m_id);
      continue;
    }
    m_achievementTable.emplace(entry->m_id, entry);
  }
  auto found = m_achievementTable.find(groupId);
  group = found == m_achievementTable.end() ? nullptr : found->second;
}

void AchievementsManager::Initialize(Player& record) {
  m_playerInfo = &record;
  // The table and the notices are emptied first so that nothing from an earlier record lives on.
  m_achievementTable.clear();
  m_notiList.clear();
  for (auto& entry : record.m_normalAchievements) {
    entry->Update();
    // Normal entries go in before missions, so on a shared id the normal one is kept. Emplace
    // leaves an existing id alone, which makes duplicates harmless here.
    if (entry->Reference) m_achievementTable.emplace(entry->m_id, entry);
  }
  bool changed = false;
  // Stale missions are redrawn before AddMissions reads the list, or the table would point at
  // entries that have just been replaced.
  if (PlayerManager::IsInvalidDailyAchievements()) {
    PlayerManager::ResetDailyAchievements(GenerateDailyAchievements());
    changed = true;
  }
  AddMissions(record.m_dailyAchievements, m_dailyGroupAchievementId, DailyGroupAchievement);
  if (PlayerManager::IsInvalidWeeklyAchievements()) {
    PlayerManager::ResetWeeklyAchievements(GenerateWeeklyAchievements());
    changed = true;
  }
  AddMissions(record.m_weeklyAchievements, m_weeklyGroupAchievementId, WeeklyGroupAchievement);
  // One save covers both redraws, and none is made when the missions were still current.
  if (changed) PlayerManager::Save();
}

// Gathers the rows that a report could advance. Normal rows come from the table even when the
// player has no entry yet, platform rows only while signed in, and missions only from the record,
// because just the drawn ones count.
std::vector<const Data::Achievement*> AchievementsManager::Candidates(AchievementCondition condition) const {
  std::vector<const Data::Achievement*> rows;
  const Data::AchievementTable* table = Table();
  if (table) {
    for (const Data::Achievement* row : table->GetList(condition, AchievementCategory::Normal))
      rows.push_back(row);
    if (m_isSignedIn && m_isSignedIn())
      for (const Data::Achievement* row : table->GetList(condition, AchievementCategory::Platform))
        rows.push_back(row);
  }
  if (m_playerInfo) {
    for (auto* list : {&m_playerInfo->m_dailyAchievements, &m_playerInfo->m_weeklyAchievements})
      for (auto& entry : *list)
        // A damaged record may list a mission twice; it still counts once.
        if (entry->Reference && entry->Reference->Condition == condition &&
            std::ranges::find(rows, entry->Reference.get()) == rows.end())
          rows.push_back(entry->Reference.get());
  }
  return rows;
}

// The required achievement must have been claimed, not merely completed; one that has no entry yet
// counts as unmet.
bool AchievementsManager::RequirementMet(const Data::Achievement& row) const {
  if (row.m_required.empty()) return true;
  Entry* required = FindAchievement(row.m_required);
  return required && required->IsRewarded();
}

// Finds the entry of a row or creates it on its first matching report. A new one goes into both
// the record and the table, so it is found again next time; one whose reference is missing is
// returned without being stored.
std::shared_ptr<AchievementsManager::Entry> AchievementsManager::EntryFor(const Data::Achievement& row) {
  if (auto found = m_achievementTable.find(row.m_id); found != m_achievementTable.end()) return found->second;
  auto entry = Entry::Create(row.m_id);
  if (!entry->Reference) {
    Log::Error("Invalid achievement reference - id: " + row.m_id);
    return entry;
  }
  if (m_playerInfo) m_playerInfo->m_normalAchievements.push_back(entry);
  m_achievementTable.emplace(row.m_id, entry);
  // A platform row with a prerequisite is announced at 0 percent when its entry is created. For
  // increments, that happens only after the prerequisite was claimed.
  if (entry->Reference->Category == AchievementCategory::Platform && !entry->Reference->m_required.empty() &&
      OnIncrementPlatformAchievement)
    OnIncrementPlatformAchievement(*entry, 0);
  Log::Trace("Add new achievement - id: " + row.m_id);
  return entry;
}

// Applies one report to all candidates: add raises the points by the given amount, otherwise the
// points are handed to UpdatePoint.
bool AchievementsManager::ApplyAchievements(AchievementCondition condition, bool add, std::int32_t points,
                                            const std::vector<std::string>& parameters) {
  std::vector<const Data::Achievement*> candidates = Candidates(condition);
  if (candidates.empty()) return false;
  int counted = 0;
  for (const Data::Achievement* row : candidates) {
    Entry* existing = FindAchievement(row->m_id);
    // An entry that is no longer ongoing takes no more points, so its completion is not announced
    // again.
    if (existing && !existing->IsOnGoing()) continue;
    // Prerequisites hold back increments only; an update goes through even before the required
    // achievement is claimed.
    if (add && !RequirementMet(*row)) continue;
    bool matches = true;
    // Parameters are compared by position, up to the shorter list, and a blank one in the row
    // accepts anything. A row with (blank, "b") takes a report of ("a", "b") but not ("a", "c"); a
    // report without parameters fits every row.
    for (size_t i = 0; i < row->Parameter.size() && i < parameters.size(); ++i)
      if (!row->Parameter[i].empty() && row->Parameter[i] != parameters[i]) matches = false;
    if (!matches) continue;
    std::shared_ptr<Entry> entry = EntryFor(*row);
    if (add)
      entry->IncrementPoint(points);
    else
      entry->UpdatePoint(points);
    ++counted;
    if (entry->IsCompletion()) {
      // Platform goals go to the games service at 100 percent and get no notice of their own.
      if (row->Category == AchievementCategory::Platform) {
        if (OnIncrementPlatformAchievement) OnIncrementPlatformAchievement(*entry, 100);
      } else {
        QueueNotice(entry);
      }
    }
  }
  // Listeners are told once per report, however many entries moved, and not at all when none did.
  if (counted == 0) return false;
  EventMessenger::Broadcast(Message::UpdateAchievements);
  return true;
}

void AchievementsManager::QueueNotice(std::shared_ptr<Entry> entry) {
  if (std::find(m_notiList.begin(), m_notiList.end(), entry) != m_notiList.end()) return;
  m_notiList.push_back(std::move(entry));
  // Only an entry that lands in an empty queue opens a notice; others wait for the close of the
  // one ahead.
  if (m_notiList.size() == 1) ShowHeadNotice();
}

// The head stays queued while its notice is open. With A and B waiting, A opens and the function
// returns; closing A removes it and calls back here to open B.
void AchievementsManager::ShowHeadNotice() {
  while (!m_notiList.empty()) {
    engine::Ref<AchievementsManager> self(this);
    auto closed = [self] {
      // The notice may close after the manager is gone or the queue was cleared by Initialize, so
      // both are tested before the queue is touched.
      AchievementsManager* manager = self.Get();
      if (!manager || manager->m_notiList.empty()) return;
      manager->m_notiList.pop_front();
      manager->ShowHeadNotice();
    };
    if (m_openNotice && m_openNotice(m_notiList.front(), closed)) return;
    // No notice could open: it is done with, or the queue would wait for a close that never comes.
    m_notiList.pop_front();
  }
}

bool AchievementsManager::Claim(Entry& entry) {
  // Only a finished, unclaimed goal pays: a second claim must never pay twice.
  if (!entry.IsCompletion() || !entry.Reference) return false;
  // Marked as claimed before anything is paid or reported, so code run by the steps below already
  // sees the final state.
  entry.m_state = State::Rewarded;
  const Data::Achievement& row = *entry.Reference;
  if (row.Reward) PlayerManager::AddReward(*row.Reward);
  // Claiming a weekly mission adds a point to goals counting WEEKLY_MISSION. A goal with that very
  // condition reports WEEKLY_MISSION_CLEAR instead, so its own claim is not counted as one more
  // mission. Daily ones work the same way.
  if (row.Category == AchievementCategory::Weekly)
    IncrementAchievements(row.Condition == AchievementCondition::WEEKLY_MISSION
                              ? AchievementCondition::WEEKLY_MISSION_CLEAR
                              : AchievementCondition::WEEKLY_MISSION,
                          1);
  else if (row.Category == AchievementCategory::Daily)
    IncrementAchievements(row.Condition == AchievementCondition::DAILY_MISSION
                              ? AchievementCondition::DAILY_MISSION_CLEAR
                              : AchievementCondition::DAILY_MISSION,
                          1);
  EventMessenger::Broadcast(Message::UpdateAchievements);
  if (m_showReward) m_showReward(row.Reward ? &*row.Reward : nullptr);
  return true;
}

// The pointer is borrowed from the shared entry, so callers must not delete it or keep it across
// Initialize.
AchievementsManager::Entry* AchievementsManager::FindAchievement(const std::string& id) const {
  auto found = m_achievementTable.find(id);
  return found == m_achievementTable.end() ? nullptr : found->second.get();
}

// Normal rows are listed in full, whether or not the player has started them. Any category other
// than Normal and Daily gets the weekly list, and missions with an unclaimed prerequisite are left
// out.
std::vector<const Data::Achievement*> AchievementsManager::GetAchievements(AchievementCategory category) const {
  std::vector<const Data::Achievement*> rows;
  if (category == AchievementCategory::Normal) {
    if (const Data::AchievementTable* table = Table()) return table->GetList(AchievementCategory::Normal);
    return rows;
  }
  if (!m_playerInfo) return rows;
  const auto& list =
      category == AchievementCategory::Daily ? m_playerInfo->m_dailyAchievements : m_playerInfo->m_weeklyAchievements;
  for (const auto& entry : list)
    if (entry->Reference && RequirementMet(*entry->Reference)) rows.push_back(entry->Reference.get());
  return rows;
}

// Unknown asks about every category except Platform, whose goals never count as claimable here.
bool AchievementsManager::IsReadyToClaim(AchievementCategory category) const {
  for (const auto& [id, entry] : m_achievementTable) {
    if (!entry->IsCompletion() || !entry->Reference) continue;
    const Data::Achievement& row = *entry->Reference;
    if (row.Category == AchievementCategory::Platform) continue;
    if (category == AchievementCategory::Unknown || row.Category == category) return true;
  }
  return false;
}

namespace {
// Turns drawn rows into fresh entries, with the group mission last; a blank group id adds none.
std::vector<std::shared_ptr<Player::Achievement>> Entries(const std::vector<const Data::Achievement*>& rows,
                                                          const std::string& groupId) {
  std::vector<std::shared_ptr<Player::Achievement>> entries;
  entries.reserve(rows.size() + 1);
  for (const Data::Achievement* row : rows)
    entries.push_back(Player::Achievement::Create(row->m_id));
  if (!groupId.empty()) entries.push_back(Player::Achievement::Create(groupId));
  return entries;
}
}  // namespace

std::vector<std::shared_ptr<AchievementsManager::Entry>> AchievementsManager::GenerateDailyAchievements() const {
  const Data::AchievementTable* table = Table();
  // Without a table no missions are drawn, and the result holds at most the group entry.
  return Entries(table ? table->GenerateDailyAchievements(m_maxDailyMission) : std::vector<const Data::Achievement*>{},
                 m_dailyGroupAchievementId);
}

std::vector<std::shared_ptr<AchievementsManager::Entry>> AchievementsManager::GenerateWeeklyAchievements() const {
  const Data::AchievementTable* table = Table();
  return Entries(table ? table->GeneratWeeklyAchievements(m_maxWeeklyMission) : std::vector<const Data::Achievement*>{},
                 m_weeklyGroupAchievementId);
}

}  // namespace Ricochet
