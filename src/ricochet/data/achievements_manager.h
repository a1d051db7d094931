#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "ricochet/data/player.h"

namespace Ricochet {

// Counts what the player does against the achievement table: permanent achievements, the day's and the
// week's missions and their group missions. Queues completion notices one at a time; grants rewards on a claim.
class AchievementsManager : public QIB::Generic::SingletonBehaviour<AchievementsManager> {
 public:
  using Entry = Player::Achievement;

  std::int32_t m_maxDailyMission = 3;
  std::int32_t m_maxWeeklyMission = 3;
  std::string m_dailyGroupAchievementId;
  std::string m_weeklyGroupAchievementId;
  // Tells the games service of a platform achievement's progress, in percent.
  std::function<void(Entry&, double)> OnIncrementPlatformAchievement;
  // Opens the completion notice ("MissionNoti") of an entry and runs onClosed when it closes; false when
  // it could not open. The main scene hands in the interface's; without one, a notice ends at once.
  std::function<bool(std::shared_ptr<Entry>, std::function<void()>)> m_openNotice;
  // Shows a claimed reward ("RewardMessage").
  std::function<void(const Data::Reward*)> m_showReward;  // null: the goal pays nothing
  std::shared_ptr<Entry> DailyGroupAchievement, WeeklyGroupAchievement;

  // Rebuilds the table of entries from the record; draws new missions when stale, and then saves.
  void Initialize(Player& record);
  bool IncrementAchievements(AchievementCondition condition, std::int32_t points,
                             const std::vector<std::string>& parameters = {}) {
    return ApplyAchievements(condition, true, points, parameters);
  }
  bool UpdateAchievements(AchievementCondition condition, std::int32_t points,
                          const std::vector<std::string>& parameters = {}) {
    return ApplyAchievements(condition, false, points, parameters);
  }
  // True when at least one goal took the report.
  bool ApplyAchievements(AchievementCondition condition, bool add, std::int32_t points,
                         const std::vector<std::string>& parameters);
  // Grants the entry's reward; false, changing nothing, unless the entry is complete and unclaimed.
  bool Claim(Entry& entry);
  Entry* FindAchievement(const std::string& id) const;
  std::vector<const Data::Achievement*> GetAchievements(AchievementCategory category) const;
  bool IsReadyToClaim(AchievementCategory category) const;
  std::vector<std::shared_ptr<Entry>> GenerateDailyAchievements() const;
  std::vector<std::shared_ptr<Entry>> GenerateWeeklyAchievements() const;
  // The entries waiting for their notice; the head is the one shown.
  const std::deque<std::shared_ptr<Entry>>& Notices() const { return m_notiList; }
  // The games-service user is signed in; handed in by the main scene.
  std::function<bool()> m_isSignedIn;

 protected:
  void OnInitialize() override {}

 private:
  std::vector<const Data::Achievement*> Candidates(AchievementCondition condition) const;
  bool RequirementMet(const Data::Achievement& row) const;
  std::shared_ptr<Entry> EntryFor(const Data::Achievement& row);
  void QueueNotice(std::shared_ptr<Entry> entry);
  void ShowHeadNotice();
  void AddMissions(std::vector<std::shared_ptr<Entry>>& list, const std::string& groupId,
                   std::shared_ptr<Entry>& group);

  Player* m_playerInfo = nullptr;
  std::map<std::string, std::shared_ptr<Entry>, std::less<>> m_achievementTable;
  std::deque<std::shared_ptr<Entry>> m_notiList;
};

}  // namespace Ricochet
