/*
 * Loads quests and daily missions into lists for the screens and writes changes back. Quest
 * targets and states live in the preferences, one entry per id, while missions live in the player
 * record. On creation the targets are stored, then a version change carries the quest states over,
 * and only then is the list for the player's rank read. The lists are copies: a method that
 * changes stored state updates its list only where its code says so.
 */
#include "home/data.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/support/number_text.h"
#include "engine/support/random.h"
#include "hub_services/meta/quest_book.h"
#include "hub_services/player_data_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace home {

using namespace hub_services;

bool Data::isSet = false;

engine::Ref<Data>& Data::Slot() {
  static engine::Ref<Data> live;
  return live;
}

Data* Data::_databaseInstance() {
  return Slot().Get();
}

void Data::OnCreate() {
  quest_list.clear();
  DM_list.clear();
  Slot() = engine::Ref<Data>(*this);
  isNeedUpdateData = false;
  StoreQuestTargets(GetEngine());  // the targets come with the game; the entries must hold them first
  openDB();
  // Comes after openDB so that it reads the states a version update has just written back.
  dataRead();
}

void Data::OnDestroy() {
  if (Slot().Get() == this) Slot() = nullptr;
}

void Data::CreateDailyMission() {
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  CreateMissions(record.fields, GetEngine().GetRandom());
  record.Save();
  GetDailyMission();
}

// An entry's position is its mission kind, and the update methods below and the panel's rows index
// the list that way.
void Data::GetDailyMission() {
  const PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  DM_list.clear();
  for (int i = 0; i < kMissionCount; ++i)
    DM_list.push_back(MissionOf(record, static_cast<Mission>(i)));
}

// Sets the claim state y of mission x, counted from 0, in the list and the record alike; the
// completion flag is passed on unchanged.
void Data::UpdateDailyMissionClaim(int x, int y) {
  if (DM_list.empty() || x < 0 || x >= kMissionCount) return;
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  Quest_Data& entry = DM_list[static_cast<size_t>(x)];
  entry.claimbtn = y;
  SetMissionFlags(record.fields, static_cast<Mission>(x), entry.checkcomplete, y);
  record.Save();
}

void Data::UpdateDailyMissionCheck(int x, int y) {
  if (DM_list.empty() || x < 0 || x >= kMissionCount) return;
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  // A report that is not taken leaves record and list alone. One that is taken changes the record,
  // so the entry is read anew from there.
  if (!ReportMission(record.fields, static_cast<Mission>(x), y)) return;
  record.Save();
  DM_list[static_cast<size_t>(x)] = MissionOf(record.fields, static_cast<Mission>(x));
}

void Data::openDB() {
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  // Version text that does not parse as a number counts as version 0.
  AppVersion = engine::ParseInt32(versionText).value_or(0);
  if (AppVersion != prefs.GetInt("CurrentVersion", 11)) {
    // The copies are kept by id, so nothing moves to another quest on an update.
    isNeedUpdateData = true;
    checkComplete.assign(kQuestEntries, 0);
    for (int id = 1; id <= kQuestEntries; ++id)
      checkComplete[static_cast<size_t>(id - 1)] = static_cast<int>(prefs.GetInt(CompleteEntry(id), 0));
    // Fills claimeBtnDetails, which the write-back below indexes for every id, so it cannot be
    // left until later.
    CheckMilestoneClaimClearNo();
    prefs.SetInt("CurrentVersion", AppVersion);
  }
  if (isNeedUpdateData) {
    // Every id written from the copies exists afterwards, as a fresh install has them.
    platform::LogDebug("...Need Update Data....");
    isNeedUpdateData = false;
    for (int id = 1; id <= kQuestEntries; ++id) {
      prefs.SetInt(CompleteEntry(id), checkComplete[static_cast<size_t>(id - 1)]);
      prefs.SetInt(ClaimEntry(id), claimeBtnDetails[static_cast<size_t>(id - 1)]);
    }
  }
}

// Copies the claim states, id 1 into slot 0, and returns the stored last_id, which may be smaller
// than the number of ids copied.
int Data::CheckMilestoneClaimClearNo() {
  const platform::PreferenceStore& prefs = GetEngine().Preferences();
  int last = static_cast<int>(prefs.GetInt("last_id", 0));
  // Never fewer than the ids a version update writes back.
  int ids = std::max(last, kQuestLastId) - 1;
  claimeBtnDetails.assign(static_cast<size_t>(ids), 0);
  for (int id = 1; id <= ids; ++id)
    claimeBtnDetails[static_cast<size_t>(id - 1)] = static_cast<int>(prefs.GetInt(ClaimEntry(id), 0));
  return last;
}

// Rebuilds the list for the current rank. last_id is an exclusive bound, and ids without a target
// entry are skipped, so with only ids 1 and 2 held, id 1 is at position 0.
void Data::dataRead() {
  quest_list.clear();
  mydata = QuestLevel(PlayerDataManager::inter(GetEngine()).Rank());
  const platform::PreferenceStore& prefs = GetEngine().Preferences();
  int last = static_cast<int>(prefs.GetInt("last_id", 0));
  for (int id = 0; id < last; ++id) {
    std::string entry = TargetEntry(mydata, id);
    if (prefs.HasKey(entry)) quest_list.push_back({static_cast<int>(prefs.GetInt(entry, 0)), 0, 0});
  }
  setValueOnVariable();
  StartRoutine(MarkSet());
}

void Data::setValueOnVariable() {
  // The entries held are the ids found in order, so the states are taken in the same walk.
  const platform::PreferenceStore& prefs = GetEngine().Preferences();
  int last = static_cast<int>(prefs.GetInt("last_id", 0));
  size_t position = 0;
  for (int id = 0; id < last && position < quest_list.size(); ++id) {
    // Must skip exactly the ids that dataRead skipped. If the two walks differed, each later quest
    // would get its neighbour's state.
    if (!prefs.HasKey(TargetEntry(mydata, id))) continue;
    quest_list[position].checkcomplete = static_cast<int>(prefs.GetInt(CompleteEntry(id), 0));
    quest_list[position].claimbtn = static_cast<int>(prefs.GetInt(ClaimEntry(id), 0));
    ++position;
  }
}

// Raises the flag a frame after the read, so code that waits for it does not run within this
// object's creation.
engine::Routine Data::MarkSet() {
  co_await engine::NextFrame();
  isSet = true;
}

// Writes the preference only; quest_list shows the change after its states are next read.
void Data::changeValueMissionComplete(int a) {
  GetEngine().Preferences().SetInt(CompleteEntry(a), 1);
}

void Data::changeClaimBtnValue(int id, int value) {
  GetEngine().Preferences().SetInt(ClaimEntry(id), value);
  // Id 1 is the first entry. An id beyond the list is still stored above, just not mirrored here.
  if (id >= 1 && id <= static_cast<int>(quest_list.size())) quest_list[static_cast<size_t>(id - 1)].claimbtn = value;
}

// Clears completion and claim together, and only for ids that have a completion entry, so no new
// entries are created. The loaded list is left as it is.
void Data::clearAllcheckCompleteValue() {
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  int last = static_cast<int>(prefs.GetInt("last_id", 0));
  for (int id = 0; id < last; ++id) {
    if (!prefs.HasKey(CompleteEntry(id))) continue;
    prefs.SetInt(CompleteEntry(id), 0);
    prefs.SetInt(ClaimEntry(id), 0);
  }
}

// Takes back the claims but keeps completion, so finished quests can be claimed again; the stored
// entries and the loaded list are both cleared.
void Data::clearAllclaimedBtnValue() {
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  int last = static_cast<int>(prefs.GetInt("last_id", 0));
  for (int id = 0; id < last; ++id)
    if (prefs.HasKey(ClaimEntry(id))) prefs.SetInt(ClaimEntry(id), 0);
  for (Quest_Data& entry : quest_list)
    entry.claimbtn = 0;
}

}  // namespace home
