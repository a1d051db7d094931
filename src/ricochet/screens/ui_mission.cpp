/*
 * Shows one list of achievements at a time, chosen by tab, and passes claims on to the
 * AchievementsManager. Opening the screen and pressing a tab both end in SetCategory, which shows
 * the matching group, remembers its adapter and gives it a claim callback that leads back to
 * OnClaim. m_category holds what is on show, or -1 after a close. m_resetCategory marks the spans
 * in which the screen itself moves the tabs, so that their handlers stay quiet.
 */
#include "ricochet/screens/ui_mission.h"

#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "framework/core/log.h"
#include "framework/tables/enum_parse.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/screens/achievement_info.h"
#include "ricochet/screens/achievement_list_adapter.h"

namespace Ricochet {

void UIMission::OnOpen() {
  UILayer::OnOpen();
  m_resetCategory = true;
  // m_category is -1 on the first opening and after each OnClose, so SetCategory does its full
  // work even when the last visit ended on this very tab.
  SetCategory(m_initCategory);
  m_resetCategory = false;
}

void UIMission::OnClose() {
  // Each opening starts again at its first tab.
  m_category = static_cast<AchievementCategory>(-1);
  UILayer::OnClose();
}

// An entry that is null or has no Reference hides its box and binds nothing, so a box on show has
// data behind it.
void UIMission::ShowGroup(AchievementInfo* box, const std::shared_ptr<Player::Achievement>& entry) {
  if (!box) return;
  box->GetObject().SetActive(entry && entry->Reference);
  if (!entry || !entry->Reference) return;
  engine::Ref<UIMission> self(this);
  box->SetInfo(*entry->Reference, [self](Player::Achievement& claimed) {
    if (UIMission* live = self.Get()) live->OnClaim(claimed);
  });
}

void UIMission::SetCategory(AchievementCategory category) {
  if (category == m_category) {
    QIB::Log::Warning("Already set category - " + QIB::Table::EnumName(category));
    return;
  }
  AchievementsManager* manager = AchievementsManager::IsValidInstance() ? AchievementsManager::Instance() : nullptr;
  engine::Ref<UIMission> self(this);
  // The value found is put back at the end instead of plain false: when OnOpen has raised the
  // flag, it stays raised until OnOpen lowers it.
  bool selecting = m_resetCategory;
  m_resetCategory = true;  // switching a tab on below calls its handler again
  // The loop runs on past the match, since the groups of the other filters still have to be
  // hidden.
  for (Filter& filter : m_filters) {
    bool chosen = filter.m_category == category;
    if (filter.m_group) filter.m_group->SetActive(chosen);
    if (!chosen) continue;
    if (filter.m_button) filter.m_button->SetIsOn(true);
    m_listAdapter = filter.m_listAdapter;
    if (AchievementListAdapter* list = filter.m_listAdapter.Get())
      list->OnClaimCallback = [self](Player::Achievement& entry) {
        if (UIMission* live = self.Get()) live->OnClaim(entry);
      };
    if (manager && category == AchievementCategory::Weekly)
      ShowGroup(m_weeklyGroupAchievementInfo.Get(), manager->WeeklyGroupAchievement);
    if (manager && category == AchievementCategory::Daily)
      ShowGroup(m_dailyGroupAchievementInfo.Get(), manager->DailyGroupAchievement);
  }
  m_category = category;
  if (AchievementListAdapter* list = m_listAdapter.Get()) list->SetCategory(category);
  m_resetCategory = selecting;
}

void UIMission::SelectFromTab(AchievementCategory category) {
  if (m_resetCategory) return;
  SetCategory(category);
}

void UIMission::OnDailyCategory() {
  SelectFromTab(AchievementCategory::Daily);
}
void UIMission::OnWeeklyCategory() {
  SelectFromTab(AchievementCategory::Weekly);
}
void UIMission::OnNormalCategory() {
  SelectFromTab(AchievementCategory::Normal);
}

void UIMission::OnClaim(Player::Achievement& entry) {
  // A refused claim ends here, with nothing redrawn and nothing saved.
  if (!AchievementsManager::IsValidInstance() || !AchievementsManager::Instance()->Claim(entry)) return;
  AchievementCategory category = entry.Reference ? entry.Reference->Category : AchievementCategory::Unknown;
  // The entry's category picks the group box to redraw, so a claim from a list row updates it just
  // as one from the box itself does.
  if (category == AchievementCategory::Weekly && m_weeklyGroupAchievementInfo)
    m_weeklyGroupAchievementInfo->UpdateInfo();
  if (category == AchievementCategory::Daily && m_dailyGroupAchievementInfo) m_dailyGroupAchievementInfo->UpdateInfo();
  if (AchievementListAdapter* list = m_listAdapter.Get()) list->UpdateList();
  PlayerManager::Save();
}

void UIMission::Refresh() {
  if (!m_listAdapter) return;
  for (AchievementInfo* row : m_listAdapter->Rows())
    row->UpdateInfo();
}

}  // namespace Ricochet
