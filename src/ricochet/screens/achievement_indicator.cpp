/*
 * Switches marker objects on or off by whether the achievements manager reports something to
 * claim, on enabling and at achievement messages while enabled.
 */
#include "ricochet/screens/achievement_indicator.h"

#include "engine/scene/object.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/event_messenger.h"

namespace Ricochet {

void AchievementIndicator::OnEnable() {
  m_hearing.Join({{Message::UpdateAchievements, Ricochet::Bind(*this, &AchievementIndicator::Refresh)}});
  // Messages sent while disabled were not heard, so the markers are brought up to date here.
  Refresh();
}

void AchievementIndicator::OnDisable() {
  m_hearing.Leave();
}

void AchievementIndicator::Refresh() {
  bool ready = AchievementsManager::IsValidInstance() && AchievementsManager::Instance()->IsReadyToClaim(m_category);
  for (auto& indicator : m_indicators)
    if (engine::Object* object = indicator.Get()) object->SetActive(ready);
}

}  // namespace Ricochet
