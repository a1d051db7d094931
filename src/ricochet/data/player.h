#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ricochet/data/rows.h"

namespace Ricochet {

// The Ricochet player's persistent record: stages, items, scores, ships, achievement and mission
// progress, attendance and daily counters. Coins are the shared coins, not kept here.
class Player {
 public:
  struct Stage {
    enum class State : std::int32_t { NoPlay = 0, Play = 1, Clear = 2 };
    std::int32_t m_level = 0;   // the stage number, from 1
    std::int32_t m_result = 0;  // best grade, 0 to 3 stars
  };
  struct Item {
    std::string m_refId;
    std::int32_t m_count = 0;
    // The item row as it was when first acquired, kept with the record.
    std::shared_ptr<const Data::Item> Reference;
  };
  struct Score {
    std::string m_type;  // the play mode's name in lower case
    std::uint32_t m_score = 0;
    std::uint32_t m_cumulativeScore = 0;  // wraps modulo 2^32
    std::int32_t m_level = 0;
  };
  struct Launcher {
    std::string m_typeId;
    std::string m_shipId;  // the ship row of the current grade
    std::int32_t m_upgrade = 1;
    std::shared_ptr<const Data::Ship> Reference;
    // Looks the ship row up again by m_shipId; null when the tables no longer hold it.
    void Update();
  };
  struct Achievement {
    enum class State : std::int32_t { Locked = 0, Progress = 1, Completion = 2, Rewarded = 3 };
    std::string m_id;
    std::int32_t m_point = 0;
    State m_state = State::Progress;
    std::shared_ptr<const Data::Achievement> Reference;
    bool IsUpdated = false;

    // A new entry in progress, with the row of that id (null for an unknown id).
    static std::shared_ptr<Achievement> Create(const std::string& id);
    void Update();
    // Sets the progress (capped at the goal) while in progress; true when it changed.
    bool UpdatePoint(std::int32_t point);
    bool IncrementPoint(std::int32_t points) { return UpdatePoint(m_point + points); }
    bool IsOnGoing() const { return m_state == State::Progress; }
    bool IsCompletion() const { return m_state == State::Completion; }
    bool IsRewarded() const { return m_state == State::Rewarded; }
    // Point over goal; 0 without a row or goal.
    float Progress() const;
    std::int32_t Goal() const { return Reference ? Reference->m_goal : 0; }
  };

  std::string m_uniqueId;
  std::string m_userId;
  std::string m_lastSavedTime;
  std::int32_t m_tutorialStep = 0;
  std::int32_t m_checkedDays = 0;
  std::int32_t m_adRewardedDay = 0;
  std::int32_t m_latestDailySpin = 0;
  std::int32_t m_latestCheckDay = 0;
  std::int32_t m_latestDayInYear = 0;
  std::int32_t m_latestWeekInYear = 0;
  std::int32_t m_gamePoints = 0;
  std::vector<std::shared_ptr<Item>> m_itemInventory;
  std::vector<Stage> m_stageRecords;
  std::vector<std::shared_ptr<Score>> m_scoreRecords;
  std::vector<std::shared_ptr<Launcher>> m_launcherInventory;
  std::map<std::int32_t, bool> m_claimedRecord;
  std::vector<std::string> m_rewarded;
  std::vector<std::shared_ptr<Achievement>> m_normalAchievements;
  std::int32_t m_achievementsDayOfYear = 0;
  std::vector<std::shared_ptr<Achievement>> m_dailyAchievements;
  std::int32_t m_achievementsWeeklyOfYear = 0;
  std::vector<std::shared_ptr<Achievement>> m_weeklyAchievements;
  bool m_isAssessment = false, m_isFirstAssessment = false, m_isSecondAssessment = false;
  std::string m_launcher;  // ship type id of the current ship

  // Run after construction and every load; a record of an earlier version lacks nothing afterwards.
  void Initialize() {}

  // The stored form: Base64 of the record's object graph.
  std::string Serialize() const;
  // The record of a stored form; throws Nrbf::FormatError (with the reason) for one that is unreadable.
  static Player Deserialize(std::string_view base64);
  // The object graph's bytes, and back.
  std::string ToBytes() const;
  static Player FromBytes(std::string_view bytes);
};

}  // namespace Ricochet
