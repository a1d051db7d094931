/*
 * Shows one achievement row together with the player's progress on it. SetInfo takes the row,
 * entry and callback and draws everything through UpdateInfo; OnClaim passes the entry on and
 * redraws the button and markers. While enabled, a language change redraws the title and
 * description alone.
 */
#include "ricochet/screens/achievement_info.h"

#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/log.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/rows.h"
#include "ricochet/screens/reward_info.h"

namespace Ricochet {

using State = Player::Achievement::State;

void AchievementInfo::OnEnable() {
  m_hearing.Join({{Message::LanguageChanged, Ricochet::Bind(*this, &AchievementInfo::UpdateText)}});
}

void AchievementInfo::OnDisable() {
  m_hearing.Leave();
}

void AchievementInfo::SetInfo(const Data::Achievement& row, ClaimCallback callback) {
  // Row and entry are held by address, so both must outlive their display here; a goal the player
  // has no entry for leaves m_entry null and shows as zero progress.
  m_data = &row;
  m_entry =
      AchievementsManager::IsValidInstance() ? AchievementsManager::Instance()->FindAchievement(row.m_id) : nullptr;
  m_onClaim = std::move(callback);
  UpdateInfo();
}

void AchievementInfo::UpdateInfo() {
  if (!m_data) return;
  QIB::Log::Trace("Update achievement info - " + m_data->m_id);
  if (RewardInfo* reward = m_rewardInfo.Get()) {
    // A goal that pays nothing shows no reward rather than an empty one.
    reward->GetObject().SetActive(m_data->Reward.has_value());
    if (m_data->Reward) reward->SetReward(*m_data->Reward);
  }
  std::int32_t point = m_entry ? m_entry->m_point : 0;
  if (m_progressText) m_progressText->SetText(engine::Format("{0:n0}/{1:n0}", point, m_data->m_goal));
  // Set without notifying, so drawing the progress doesn't fire the slider's change handlers.
  if (m_progressBar) m_progressBar->SetValueWithoutNotify(m_entry ? m_entry->Progress() : 0.0f);
  UpdateData();
  UpdateText();
}

void AchievementInfo::UpdateData() {
  bool complete = m_entry && m_entry->m_state == State::Completion;
  bool rewarded = m_entry && m_entry->m_state == State::Rewarded;
  // Without a callback the button would do nothing, so it is not shown at all.
  if (m_claimButton) {
    m_claimButton->GetObject().SetActive(m_onClaim != nullptr);
    m_claimButton->SetInteractable(complete);
  }
  if (m_claimableMarker) m_claimableMarker->SetActive(complete);
  if (m_rewardedMarker) m_rewardedMarker->SetActive(rewarded);
}

void AchievementInfo::UpdateText() {
  if (!m_data) return;
  if (m_titleText) m_titleText->SetText(m_data->Name());
  if (m_descText) m_descText->SetText(m_data->Description());
}

void AchievementInfo::OnClaim() {
  if (!m_entry || m_entry->m_state != State::Completion || !m_onClaim) return;
  // Called through a copy: the callback may lead to SetInfo on this same row, which would replace
  // m_onClaim while it runs.
  ClaimCallback callback = m_onClaim;
  callback(*m_entry);
  // The callback may have changed the entry's state, so the button and markers are read again.
  UpdateData();
}

}  // namespace Ricochet
