/*
 * Fills one attendance cell with its reward and marks it from the player's checked day.
 */
#include "ricochet/screens/daily_reward_info.h"

#include "engine/scene/object.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/rows.h"

namespace Ricochet {

void DailyRewardInfo::SetDailyInfo(const Data::DailyReward& row) {
  DailyReward = &row;
  SetReward(row.Reward);
  Refresh();
}

void DailyRewardInfo::Refresh() {
  if (!DailyReward) return;
  // With 3 days checked, days 1 to 3 get the check and day 4 the highlight; without a record it
  // counts as 0.
  std::int32_t checked = PlayerManager::Record() ? PlayerManager::CheckedDay() : 0;
  if (m_checkedObject) m_checkedObject->SetActive(checked >= DailyReward->m_day);
  if (m_focused) m_focused->SetActive(checked + 1 == DailyReward->m_day);
}

}  // namespace Ricochet
