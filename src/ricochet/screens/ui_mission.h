#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/data_enums.h"
#include "ricochet/data/player.h"

namespace engine {
class Toggle;
}

namespace Ricochet {

class AchievementInfo;
class AchievementListAdapter;

// "Mission": the day's, the week's and the lasting goals under three tabs, with the day's and the week's
// group mission above their lists.
class UIMission : public QIB::UI::UILayer {
 public:
  struct Filter {
    AchievementCategory m_category = AchievementCategory::Unknown;
    engine::Ref<engine::Toggle> m_button;
    engine::Ref<engine::Object> m_group;
    engine::Ref<AchievementListAdapter> m_listAdapter;
  };

  std::vector<Filter> m_filters;
  engine::Ref<AchievementInfo> m_dailyGroupAchievementInfo, m_weeklyGroupAchievementInfo;
  AchievementCategory m_initCategory = AchievementCategory::Daily;

  void SetCategory(AchievementCategory category);
  void OnDailyCategory();
  void OnWeeklyCategory();
  void OnNormalCategory();
  void OnClaim(Player::Achievement& entry);
  // Shows every row of the current list again.
  void Refresh();
  AchievementCategory Category() const { return m_category; }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void SelectFromTab(AchievementCategory category);
  void ShowGroup(AchievementInfo* box, const std::shared_ptr<Player::Achievement>& entry);
  engine::Ref<AchievementListAdapter> m_listAdapter;
  AchievementCategory m_category = static_cast<AchievementCategory>(-1);
  bool m_resetCategory = false;
};

}  // namespace Ricochet
