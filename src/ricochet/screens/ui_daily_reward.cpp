/*
 * Shows the daily rewards, lets the player claim the day's reward, and grants a separate daily
 * bonus from the advertising button. Creation gathers the day widgets and opening fills them from
 * the reward table. Once the day is claimed, updates rewrite the claim text as a countdown to
 * local midnight while the layer is open. Both grants check the player's record again first and
 * save it afterwards.
 */
#include "ricochet/screens/ui_daily_reward.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/support/ticks.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"
#include "ricochet/screens/daily_reward_info.h"

namespace Ricochet {

namespace {

void ShowReward(const Data::Reward& reward) {
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(reward));
}

}  // namespace

std::string UIDailyReward::Countdown(std::int64_t localTicks) {
  // The time from now to the next local midnight: 22:30:15 gives 01:29:45, and midnight itself
  // gives 24:00:00.
  engine::Ticks left = engine::DateOnly(localTicks) + engine::kTicksPerDay - localTicks;
  std::int64_t seconds = left / engine::kTicksPerSecond;
  return engine::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIDailyReward::OnCreate() {
  UILayer::OnCreate();
  engine::Object& root = m_rewardElementRoot ? *m_rewardElementRoot : GetObject();
  std::vector<DailyRewardInfo*> days = root.GetAllInChildren<DailyRewardInfo>(true);
  // A widget's place in this order picks its table row, so the object names must sort as text in
  // day order; "Day10" would come before "Day2".
  std::sort(days.begin(), days.end(), [](const DailyRewardInfo* a, const DailyRewardInfo* b) {
    return a->GetObject().Name() < b->GetObject().Name();
  });
  m_dailyRewards.assign(days.begin(), days.end());
}

void UIDailyReward::OnOpen() {
  UILayer::OnOpen();
  if (!PlayerManager::Record()) return;
  m_checked = !PlayerManager::IsNewDailyCheck();
  if (m_claimButton) m_claimButton->SetInteractable(!m_checked);
  if (m_checked)
    ShowCountdown();
  else if (m_claimText)
    m_claimText->SetText(QIB::Table::TextTable::Localize("reward"));
  if (const auto* table = Data::GetTable<Data::DailyRewardTable>()) {
    // The smaller count wins: with 7 rows and 5 widgets only the first 5 rows are shown.
    std::size_t shown = std::min(static_cast<std::size_t>(table->Count()), m_dailyRewards.size());
    for (std::size_t i = 0; i < shown; ++i)
      if (const Data::DailyReward* row = table->Row(static_cast<std::int32_t>(i)); row && m_dailyRewards[i])
        m_dailyRewards[i]->SetDailyInfo(*row);
  }
  // The button works only while the stored ad day differs from today.
  if (m_adButton) m_adButton->SetInteractable(PlayerManager::Today() != PlayerManager::AdRewardDays());
  PlayerManager::Save();
}

void UIDailyReward::OnUpdate() {
  if (m_checked && IsOpened()) ShowCountdown();
}

void UIDailyReward::ShowCountdown() {
  if (m_claimText) m_claimText->SetText(Countdown(QIB::Sys::Context::LocalTicks()));
}

void UIDailyReward::OnCollect() {
  // DailyCheck stands last because it makes the claim, so it must not run when an earlier test
  // already refuses; if it returns false, nothing is granted.
  if (m_checked || !PlayerManager::Record() || !PlayerManager::DailyCheck()) return;
  const auto* table = Data::GetTable<Data::DailyRewardTable>();
  std::int32_t rows = table ? table->Count() : 0;
  // With 7 rows, checked day 1 gives (1 + 6) % 7 = 0, the first row, and 0 gives 6, the last.
  // Adding the rows before taking 1 off keeps day 0 from going negative. An empty table would
  // divide by zero, so it grants nothing, though the day still counts as claimed.
  if (rows > 0) {
    // The day just claimed: the checked day counts from 1 and wraps to 0 on the cycle's last day.
    std::int32_t day = (PlayerManager::CheckedDay() + rows - 1) % rows;
    if (const Data::DailyReward* row = table->Row(day)) {
      PlayerManager::AddReward(row->Reward);
      ShowReward(row->Reward);
    }
  }
  for (auto& widget : m_dailyRewards)
    if (widget) widget->Refresh();
  PlayerManager::Save();
  m_checked = true;
  if (m_claimButton) m_claimButton->SetInteractable(false);
  ShowCountdown();
}

void UIDailyReward::OnAdvertising() {
  if (!PlayerManager::Record() || PlayerManager::Today() == PlayerManager::AdRewardDays()) return;
  PlayerManager::SetAdRewarded();
  // Without a configuration the bonus is a default Reward, which is still added and shown.
  Data::Reward bonus =
      ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_dailyAdReward : Data::Reward{};
  PlayerManager::AddReward(bonus);
  ShowReward(bonus);
  if (m_adButton) m_adButton->SetInteractable(false);
  if (AchievementsManager::IsValidInstance())
    AchievementsManager::Instance()->IncrementAchievements(AchievementCondition::AD_VIEW, 1);
  // Saved last, after the mark, the bonus and the achievement count have been updated.
  PlayerManager::Save();
}

}  // namespace Ricochet
