#pragma once
#include "ricochet/screens/play_subscene.h"

namespace Ricochet {

// Endless play: random levels from groups of ten appended as the rows run out, bricks as strong as the phase,
// difficulty bumps, and the game kept across a trip to the background. CurrentLevel is the group number.
class ClassicPlaySubscene : public PlaySubscene {
 public:
  static constexpr std::int32_t LEVEL_PER_GROUP = 10;
  void OnActive(QIB::UI::ArgumentList arguments) override;
  void OnInactive() override;
  void OnPause(bool paused) override;

 protected:
  bool LoadLevel(std::int32_t group) override;
  std::shared_ptr<Level> InstantiateLevel(const LevelData& asset) override;
  std::shared_ptr<Level::Row> BuildRowData(std::int32_t row) override;
  void VerifyRowData(Level::Row& row) override;
  void ShowResult(bool cleared) override;
  void OnReplayLevel() override;

 private:
  // A random level of the group: 10 g - 9 + 0..9; null when there is none.
  std::shared_ptr<const LevelData> LoadGroup(std::int32_t group);
  bool m_noMoreLevel = false;
};

}  // namespace Ricochet
