#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/support/math.h"
#include "framework/core/singleton.h"
#include "ricochet/data/reward.h"

namespace Ricochet {

// The stage mode's star rating.
enum class PlayRating : std::int32_t { None = -1, Step1 = 0, Step2 = 1, Step3 = 2, _Max = 3 };

// One step of the classic mode's difficulty.
struct ClassicDiffMod {
  std::int32_t m_level = 0;           // the phase from which it applies
  std::int32_t m_incTargetCount = 0;  // bricks of a new row made stronger
  float m_incRate = 0;                // extra durability as a multiple of the phase
};

// The Ricochet tuning values in one place; values set on the scene object replace these defaults.
class ContentConfigure : public QIB::Generic::SystemBehaviour<ContentConfigure> {
 public:
  struct RandomReward {
    Data::RewardType m_rewardType = Data::RewardType::Unknown;
    std::string m_id;
    float m_percentage = 0;                       // weight
    std::int32_t m_minValue = 0, m_maxValue = 0;  // count range, both included
  };

  std::int32_t m_archievedLevel = 15;
  std::uint32_t m_wallLayerMask = 0, m_guiderLayerMask = 0;
  std::int32_t m_bottomLayer = 0, m_destroyableLayer = 0;
  std::string m_defLauncher;
  std::vector<Data::Reward> m_supplies;
  std::vector<engine::Color> m_launcherCategoryColor;
  float m_ballSpeed = 0, m_ballSpawnFrequency = 0, m_ballForceRecoveryRate = 0;
  std::int32_t m_scorePerBrick = 10;
  float m_speedUpTimeScale = 0;
  std::vector<float> m_colorDivideRates;
  std::vector<engine::Color> m_brickColors, m_textColors;
  float m_rating1 = 0.2f, m_rating2 = 0.4f, m_rating3 = 0.6f;
  std::int32_t m_classMinDiffMode = 50, m_classDiffModeInterval = 3;
  std::vector<ClassicDiffMod> m_classDiffModes;
  float m_addBallIncreaseRate = 0.7f;
  std::int32_t m_minBombPower = 5, m_maxBombPower = 200, m_bombPower = 200;
  std::string m_remove3LineItemId;
  std::int32_t m_incPricePerContinue = 100;
  std::vector<RandomReward> m_randomPageRewards, m_randomEpisodeRewards;
  Data::Reward m_advertisingReward, m_dailyAdReward, m_hangarAdReward;
  std::int32_t m_rouletteCost = 100;
  std::int32_t m_refColorIndex = -1;  // this round's reference colour; -1: palette by durability

  // Nothing to ready; the callback is not called.
  void Initialize(std::function<void(bool)> done = {}) override;
  // The rating of a progress, 1 being the three-star score.
  PlayRating CalcPlayRating(float progress) const;
  float GetPlayRatingValue(PlayRating rating) const;
  std::int32_t GetMaxColorType() const { return static_cast<std::int32_t>(m_brickColors.size()); }
  void SetRecColor(std::int32_t index) { m_refColorIndex = index; }
  engine::Color GetBrickColor(std::int32_t index) const;
  engine::Color GetTextColor(std::int32_t index) const;
  engine::Color GeLauncherCategoryColor(std::int32_t category) const;
  // The step in force at a phase, or null.
  const ClassicDiffMod* GetClassicDiffMode(std::int32_t phase) const;
  std::optional<Data::Reward> GetRandomPageReward() const { return RandomRewardOf(m_randomPageRewards); }
  std::optional<Data::Reward> GetRandomEpisodeReward() const { return RandomRewardOf(m_randomEpisodeRewards); }
  const Data::Reward& GetAdvertisingReward() const { return m_advertisingReward; }

 private:
  std::optional<Data::Reward> RandomRewardOf(const std::vector<RandomReward>& list) const;
  engine::Color Shade(const std::vector<engine::Color>& palette, std::int32_t index, float base, float step) const;
};

}  // namespace Ricochet
