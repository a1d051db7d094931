#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ricochet/data/player.h"

namespace Ricochet {

// Owns the one Ricochet player record and every rule that reads or changes it. Rules change the record
// in memory; the caller that wants a change kept calls Save. Coins are the shared coins.
class PlayerManager {
 public:
  PlayerManager() = delete;
  static constexpr const char* FILE_NAME = "ricochet.player";
  static constexpr const char* UNREADABLE_FILE_NAME = "ricochet.player.unreadable";  // the last one set aside

  // Drops the record in memory.
  static void Initialize();
  // Reads the stored record, or makes and saves a new one when there is none or it is unreadable; then
  // readies the achievements and the ships. Always true.
  static bool Load();
  static void Save();
  // Deletes the stored record and drops it.
  static void Clear();
  static Player& CreateNewPlayer();
  static void Prepare();
  static void PrepareLauncher();
  static void AddDefaultLauncher();
  // The record; null until loaded.
  static Player* Record() { return s_player.get(); }

  // Coins and rewards.
  static std::int32_t GamePoints();
  static void AddGamePoint(std::int32_t amount);
  // False (and nothing broadcast) when the shared coins are short; else pays and broadcasts UpdateAssets.
  static bool ConsumeGamePoint(std::int32_t amount, const Data::Item* item = nullptr);
  static void AddReward(const Data::Reward& reward);
  static bool IsRewardClaimed(std::string_view id);
  static void SaveRewardClaimed(std::string_view id);

  // Items.
  static void AddItem(const std::string& id, std::int32_t count);
  static Player::Item* FindItemWithReference(std::string_view id);
  static Player::Item* FindItem(Data::ItemType type);
  static bool HasItem(Data::ItemType type) { return FindItem(type) != nullptr; }
  static bool HasItem(std::string_view id, std::int32_t quantity);
  static bool IsConsumableItem(std::string_view id, std::int32_t required) { return HasItem(id, required); }
  static std::int32_t GetItemCount(std::string_view id);
  static bool IsConsumable(const Data::Item& row);
  static bool ConsumeItem(std::string_view id, std::int32_t required);
  static bool ConsumeItem(const Data::Item& row, Player::Item* owned, std::int32_t price);

  // Ships.
  static Player::Launcher* GetLauncher();
  static Player::Launcher* FindLauncher(std::string_view typeId);
  static bool HasLauncher(std::string_view typeId) { return FindLauncher(typeId) != nullptr; }
  static void AddLauncher(const std::string& typeId);
  static void UpgradeLauncher(std::string_view typeId, const std::string& shipId);
  static Player::Launcher* SetLauncher(std::string_view typeId);
  static bool HasUpgradebleLauncher();
  static bool HasBuildableLauncher();

  // Stages.
  static std::int32_t ClearLevel(std::int32_t stage, std::int32_t grade);
  static Player::Stage::State GetClearState(std::int32_t stage);
  static const Player::Stage* GetClearInfo(std::int32_t stage);
  static std::int32_t GetLastLevel();
  static std::int32_t GetAvailableLevel();
  static void SetAvailableLevel(std::int32_t stage) { s_availableLevel = stage; }
  static bool IsPlayable(std::int32_t stage) { return GetLastLevel() + 1 >= stage; }

  // Scores, by the lower-case mode name.
  static std::uint32_t GetBestScore(std::string_view mode);
  static std::int32_t GetBestLevel(std::string_view mode);
  static std::uint32_t GetCumulativeScore(std::string_view mode);
  static std::uint32_t UpdateBestScore(std::string_view mode, std::uint32_t score);
  static std::int32_t UpdateBestLevel(std::string_view mode, std::int32_t level);
  static std::uint32_t AddCumulativeScore(std::string_view mode, std::uint32_t score);

  // Daily counters; only the day of the month is compared.
  // Today's day of the month, as these counters store it.
  static std::int32_t Today();
  static bool DailyCheck();
  static bool IsNewDailyCheck();
  static std::int32_t CheckedDay();
  static std::int32_t NextDay();
  static std::int32_t LastCheckedDay();
  static void SetLastCheckedDay(std::int32_t day);
  static std::int32_t AdRewardDays();
  static void SetAdRewarded();
  static std::int32_t DailySpinDay();
  static void UpdateDailySpin();
  static bool IsCompletedTutorial();
  static void TutorialCompleted();

  // Missions.
  static bool IsInvalidDailyAchievements();
  static void ResetDailyAchievements(std::vector<std::shared_ptr<Player::Achievement>> list);
  static bool IsInvalidWeeklyAchievements();
  static void ResetWeeklyAchievements(std::vector<std::shared_ptr<Player::Achievement>> list);
  static std::int32_t GetWeekOfYear();

 private:
  static Player::Score& ScoreOf(std::string_view mode);
  static const Player::Score* FindScore(std::string_view mode);
  static Player& Rec();
  static inline std::unique_ptr<Player> s_player;
  static inline std::int32_t s_availableLevel = 0;
};

}  // namespace Ricochet
