#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/singleton.h"
#include "ricochet/data/level_data.h"

namespace Ricochet {

// How many levels each play mode has and where their files lie; loads a level on request.
class LevelManager : public QIB::Generic::SystemBehaviour<LevelManager> {
 public:
  using LevelData = Marmote::MereJoy::Tessel::LevelData;
  struct LevelInfo {
    std::int32_t m_maxLevel = 0;  // levels are numbered from 1
    std::string m_srcLocation;    // the mode's folder under the levels folder
  };

  LevelInfo m_stageInfo, m_classicInfo, m_100Info;
  // The folder that holds the levels, under the asset folder.
  std::string m_levelRoot = "ricochet/levels";
  // Shows a rewarded video and runs onReward when it is earned; handed in by the scene.
  std::function<void(std::function<void()>)> m_showRewarded;

  // Nothing to ready; the callback is not called.
  void Initialize(std::function<void(bool)> done = {}) override;
  // The mode's catalogue; null for any other mode.
  const LevelInfo* GetInfo(LevelData::Mode mode) const;
  std::int32_t GetMaxLevel(LevelData::Mode mode) const;
  bool IsAvailableLevel(LevelData::Mode mode, std::int32_t level) const;
  // The level's asset, shared with whoever plays it; null for an unknown mode or a missing or faulty file
  // (the fault is reported with file and line).
  std::shared_ptr<const LevelData> LoadLevel(LevelData::Mode mode, std::int32_t level);
  // The asset path of a level: "ricochet/levels/stage/level_0000003.txt".
  std::string PathOf(const LevelInfo& info, std::int32_t level) const;
  // Asks for a rewarded video; when earned, hides the "CoinNotEnough" panel (if still there), pays 1000
  // coins and broadcasts UpdateAssets.
  void addcoin();
  void afterAds() {}

 private:
  std::shared_ptr<const LevelData> m_latestData;
};

}  // namespace Ricochet
