#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Text;
}

namespace Ricochet {

class AchievementInfo;

// "MissionNoti": a goal just completed, shown for a while of game time; opened with the entry.
class UIMissionNoti : public QIB::UI::UILayer {
 public:
  engine::Ref<AchievementInfo> m_achievementInfo;
  float m_duration = 2.5f;

  void OnUpdate() override;

 protected:
  void OnOpen() override;

 private:
  float m_remainedTime = 0;
};

// "Noti": a short text, shown for a while of game time; opened with a text id, or a ready text and true.
class UINoti : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Text> m_messageText;
  float m_duration = 2;

  void OnUpdate() override;

 protected:
  void OnOpen() override;

 private:
  float m_remainedTime = 0;
};

}  // namespace Ricochet
