/*
 * Filters and sorts a category's achievements and feeds them to a recycling list. OnStart sets the
 * list up, UpdateList rebuilds m_goals and gives the list its count, and the list calls Bind with
 * a row object and an index into m_goals. A claim travels back from the row through
 * OnClaimCallback.
 */
#include "ricochet/screens/achievement_list_adapter.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/recycling_list.h"
#include "framework/core/log.h"
#include "framework/tables/enum_parse.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/rows.h"
#include "ricochet/screens/achievement_info.h"

namespace Ricochet {

using State = Player::Achievement::State;

bool AchievementListAdapter::Before(const Data::Achievement& a, const Player::Achievement* ea,
                                    const Data::Achievement& b, const Player::Achievement* eb) {
  bool byOrder = a.m_order < b.m_order;
  if (!ea && !eb) return byOrder;
  // A goal without an entry ranks below one whose entry is not yet rewarded, but above a rewarded
  // one.
  if (ea && !eb) return ea->m_state != State::Rewarded;
  if (!ea && eb) return eb->m_state == State::Rewarded;
  if (ea->m_state == eb->m_state && (ea->m_state == State::Rewarded || ea->m_state == State::Completion))
    return byOrder;
  if (ea->m_state == State::Rewarded) return false;
  if (eb->m_state == State::Rewarded) return true;
  if (ea->m_state == State::Completion) return true;
  if (eb->m_state == State::Completion) return false;
  // Here neither goal is complete or rewarded: progress 0.6 goes before 0.4, and equal progress
  // falls back to the table order.
  float ra = ea->Progress(), rb = eb->Progress();
  if (ra != rb) return ra > rb;
  return byOrder;
}

void AchievementListAdapter::OnStart() {
  m_started = true;
  if (engine::RecyclingList* list = m_list.Get()) {
    engine::Ref<AchievementListAdapter> self(this);
    // The row height includes the gap, so the defaults give a row of 150 - 10 = 140.
    list->Setup({.row = m_rowTemplate,
                 .rowSize = m_rowHeight - m_rowSpacing,
                 .spacing = m_rowSpacing,
                 .bind = [self](engine::Object& row, int index) {
                   if (AchievementListAdapter* live = self.Get()) live->Bind(row, index);
                 }});
  }
  // With no category chosen yet the list waits for SetCategory, which before this point merely
  // stores its value.
  if (m_category != AchievementCategory::Unknown) UpdateList();
}

void AchievementListAdapter::SetCategory(AchievementCategory category) {
  m_category = category;
  if (m_started) UpdateList();
}

void AchievementListAdapter::UpdateList() {
  QIB::Log::Trace("Update achievements - category: " + QIB::Table::EnumName(m_category));
  if (!AchievementsManager::IsValidInstance()) return;
  AchievementsManager& manager = *AchievementsManager::Instance();
  std::vector<const Data::Achievement*> rows;
  for (const Data::Achievement* row : manager.GetAchievements(m_category)) {
    // Order 0 keeps a goal off the list, and a goal with a prerequisite stays hidden until that
    // one is rewarded, not merely complete.
    if (row->m_order == 0) continue;
    if (!row->m_required.empty()) {
      const Player::Achievement* required = manager.FindAchievement(row->m_required);
      if (!required || !required->IsRewarded()) continue;
    }
    rows.push_back(row);
  }
  // Goals that compare equal, such as two with the same order and no entry, keep the manager's
  // order.
  std::stable_sort(rows.begin(), rows.end(), [&manager](const Data::Achievement* a, const Data::Achievement* b) {
    return Before(*a, manager.FindAchievement(a->m_id), *b, manager.FindAchievement(b->m_id));
  });
  // Bind reads m_goals, so the new goals are in place before the list gets their count.
  m_goals = std::move(rows);
  engine::RecyclingList* list = m_list.Get();
  if (!list) return;
  list->SetCount(static_cast<int>(m_goals.size()));
  list->ScrollTo(0);
}

void AchievementListAdapter::Bind(engine::Object& row, int index) {
  auto* info = row.Get<AchievementInfo>();
  if (!info || index < 0 || index >= static_cast<int>(m_goals.size())) return;
  engine::Ref<AchievementListAdapter> self(this);
  info->SetInfo(*m_goals[static_cast<size_t>(index)], [self](Player::Achievement& entry) {
    AchievementListAdapter* live = self.Get();
    if (live && live->OnClaimCallback) live->OnClaimCallback(entry);
  });
}

std::vector<AchievementInfo*> AchievementListAdapter::Rows() const {
  std::vector<AchievementInfo*> rows;
  engine::RecyclingList* list = m_list.Get();
  if (!list) return rows;
  engine::RowRange shown = list->Visible();
  // The range includes its last index; an index without a row object is skipped.
  for (int index = shown.first; index <= shown.last; ++index)
    if (engine::Object* row = list->RowAt(index))
      if (auto* info = row->Get<AchievementInfo>()) rows.push_back(info);
  return rows;
}

}  // namespace Ricochet
