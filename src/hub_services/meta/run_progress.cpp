#include "hub_services/meta/run_progress.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "hub_services/meta/daily_missions.h"
#include "hub_services/player_data_manager.h"
#include "platform/preferences.h"

namespace hub_services {

engine::Ref<RunProgress>& RunProgress::Slot() {
  static engine::Ref<RunProgress> live;
  return live;
}

RunProgress* RunProgress::_instance() {
  return Slot().Get();
}

void RunProgress::OnCreate() {
  Slot() = engine::Ref<RunProgress>(*this);
  StoreQuestTargets(GetEngine());
  // Missions count against today's set, even when the player never opened the panel today.
  EnsureTodaysMissions(GetEngine());
  LoadTargets();
}

void RunProgress::OnDestroy() {
  if (Slot().Get() == this) Slot() = nullptr;
}

void RunProgress::LoadTargets() {
  m_targets = QuestTargets(GetEngine().Preferences(), QuestLevel(PlayerDataManager::inter(GetEngine()).Rank()));
}

void RunProgress::RunStarted() {
  EnsureTodaysMissions(GetEngine());  // a run begun after midnight counts for the new day
  LoadTargets();
  m_best = m_lastScore = 0;
  m_longest = 0;
  m_seconds = 0;
  m_running = true;
}

void RunProgress::Observe(std::int64_t score, int length, float seconds) {
  if (!m_running) return;
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  bool counted = false;
  if (score > m_lastScore) {
    std::int64_t total = static_cast<std::int64_t>(record.TotalScore) + (score - m_lastScore);
    record.TotalScore = static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
    counted = true;
  }
  m_lastScore = score;
  m_seconds += std::max(seconds, 0.0f);
  if (m_seconds >= 1) {
    float whole = std::floor(m_seconds);
    record.Playtime += static_cast<int>(whole);
    m_seconds -= whole;
    counted = true;
  }
  bool grew = score > m_best || length > m_longest;
  m_best = std::max(m_best, score);
  m_longest = std::max(m_longest, length);
  if (grew) Judge(false);
  // Saved as counted: the pause panel reloads the record, and what was counted since would be lost. The
  // score moves only on a hit and the seconds once a second, so this is no save a frame.
  if (counted) Save();
}

void RunProgress::BlockBroken(std::int64_t life) {
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  record.DestoyBoxNo += 1;
  // A quest of "blocks of life N" counts every block that appeared with at least N.
  if (life >= m_targets[0]) record.ChallengeHitBox += 1;
  if (life >= m_targets[3]) record.ChallengeHitBox21 += 1;
  if (life >= m_targets[5]) record.ChallengeHitBox31 += 1;
  Judge(false);
  Save();
}

void RunProgress::DiamondCollected() {
  PlayerDataManager::inter(GetEngine()).fields.Diamond += 1;
  Judge(false);
  Save();
}

void RunProgress::PowerCollected(int kind) {
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  static constexpr std::array<int PlayerRecord::*, 4> kCounters{&PlayerRecord::MagnetPowerNo, &PlayerRecord::DPowerNo,
                                                                &PlayerRecord::XSpeedPowerNo,
                                                                &PlayerRecord::XScorePowerNo};
  if (kind < 0 || kind >= static_cast<int>(kCounters.size())) return;
  record.*kCounters[static_cast<size_t>(kind)] += 1;
  Judge(false);
  Save();
}

void RunProgress::RunEnded() {
  if (!m_running) return;
  m_running = false;
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  record.DmPlaytimecounter += 1;
  Judge(true);
  Save();
}

void RunProgress::Judge(bool atEnd) {
  bool mission = JudgeMissions();
  bool quest = JudgeQuests(atEnd);
  if (mission || quest) Save();
  if (mission && onMissionComplete) onMissionComplete();
  if (quest && onQuestComplete) onQuestComplete();
}

bool RunProgress::JudgeMissions() {
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  bool done = false;
  if (record.DmScore > 0 && m_best >= record.DmScore) done |= CompleteMission(record, Mission::Score);
  if (record.DmLength > 0 && m_longest >= record.DmLength) done |= CompleteMission(record, Mission::Length);
  if (record.DmPlaytime > 0 && record.DmPlaytimecounter >= record.DmPlaytime)
    done |= CompleteMission(record, Mission::Plays);
  return done;
}

bool RunProgress::JudgeQuests(bool atEnd) {
  PlayerRecord& record = PlayerDataManager::inter(GetEngine()).fields;
  platform::PreferenceStore& prefs = GetEngine().Preferences();
  bool done = false;
  for (int kind = 1; kind <= QuestsShown(record.Rank); ++kind) {
    int id = kClaimbtnid[static_cast<size_t>(kind - 1)] + 1;
    if (prefs.GetInt(ClaimEntry(id), 0) != 0) continue;
    bool reached = true;
    for (const QuestBar& bar : QuestKindOf(kind).bars) {
      int target = m_targets[static_cast<size_t>(bar.position)];
      // The one-run quests (a score, a length) are judged when the run ends, on its best.
      std::int64_t value = bar.counter ? record.*bar.counter : !atEnd ? -1 : bar.position == 7 ? m_best : m_longest;
      reached = reached && target > 0 && value >= target;
    }
    if (!reached) continue;
    prefs.SetInt(CompleteEntry(id), 1);
    prefs.SetInt(ClaimEntry(id), 1);
    done = true;
  }
  return done;
}

void RunProgress::Save() {
  PlayerDataManager::inter(GetEngine()).Save();
}

}  // namespace hub_services
