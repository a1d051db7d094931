#include "ricochet/screens/achievement_list_adapter.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_rect.h"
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
  if (ea && !eb) return ea->m_state != State::Rewarded;
  if (!ea && eb) return eb->m_state == State::Rewarded;
  if (ea->m_state == eb->m_state && (ea->m_state == State::Rewarded || ea->m_state == State::Completion))
    return byOrder;
  if (ea->m_state == State::Rewarded) return false;
  if (eb->m_state == State::Rewarded) return true;
  if (ea->m_state == State::Completion) return true;
  if (eb->m_state == State::Completion) return false;
  float ra = ea->Progress(), rb = eb->Progress();
  if (ra != rb) return ra > rb;
  return byOrder;
}

void AchievementListAdapter::OnStart() {
  m_started = true;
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
    if (row->m_order == 0) continue;
    if (!row->m_required.empty()) {
      const Player::Achievement* required = manager.FindAchievement(row->m_required);
      if (!required || !required->IsRewarded()) continue;
    }
    rows.push_back(row);
  }
  std::stable_sort(rows.begin(), rows.end(), [&manager](const Data::Achievement* a, const Data::Achievement* b) {
    return Before(*a, manager.FindAchievement(a->m_id), *b, manager.FindAchievement(b->m_id));
  });
  engine::Object* content = m_content.Get();
  while (content && m_makeRow && m_rows.size() < rows.size())
    m_rows.emplace_back(m_makeRow(*content));
  m_shown = std::min(rows.size(), m_rows.size());
  engine::Ref<AchievementListAdapter> self(this);
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    AchievementInfo* info = m_rows[i].Get();
    if (!info) continue;
    info->GetObject().SetActive(i < m_shown);
    if (i >= m_shown) continue;
    if (auto* rect = info->GetObject().Rect()) rect->SetAnchoredPosition({0, -m_rowHeight * static_cast<float>(i)});
    info->SetInfo(*rows[i], [self](Player::Achievement& entry) {
      AchievementListAdapter* live = self.Get();
      if (live && live->OnClaimCallback) live->OnClaimCallback(entry);
    });
  }
  if (content) {
    if (auto* rect = content->Rect())
      rect->SetSizeDelta({rect->SizeDelta().x, m_rowHeight * static_cast<float>(m_shown)});
  }
  if (engine::ScrollRect* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

std::vector<AchievementInfo*> AchievementListAdapter::Rows() const {
  std::vector<AchievementInfo*> rows;
  for (std::size_t i = 0; i < m_shown && i < m_rows.size(); ++i)
    if (AchievementInfo* info = m_rows[i].Get()) rows.push_back(info);
  return rows;
}

}  // namespace Ricochet
