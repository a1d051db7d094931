#pragma once
#include "engine/scene/ref.h"
#include "ricochet/screens/reward_info.h"

namespace Ricochet {

namespace Data {
class DailyReward;
}

// One day of the attendance cycle: its reward, a check on the days already claimed and a highlight on the
// day to claim next.
class DailyRewardInfo : public RewardInfo {
 public:
  engine::Ref<engine::Object> m_checkedObject, m_focused;
  const Data::DailyReward* DailyReward = nullptr;

  // Keeps the row, shows its reward and the markers.
  void SetDailyInfo(const Data::DailyReward& row);
  // Shows the markers for the player's checked day.
  void Refresh();
};

}  // namespace Ricochet
