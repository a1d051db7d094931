#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ricochet/data/data_enums.h"
#include "ricochet/data/hearing.h"

namespace Ricochet {

// Markers that show while some goal of a category (any, when Unknown) waits to be claimed.
class AchievementIndicator : public engine::Component {
 public:
  AchievementCategory m_category = AchievementCategory::Unknown;
  std::vector<engine::Ref<engine::Object>> m_indicators;

  void Refresh();
  void OnEnable() override;
  void OnDisable() override;

 private:
  Hearing m_hearing;
};

}  // namespace Ricochet
