#pragma once
#include <vector>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Ricochet {

class DailyRewardInfo;

// "DailyReward": the seven-day attendance reward, claimed once a day, and a once-a-day bonus beside it.
class UIDailyReward : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Object> m_rewardElementRoot;  // parent of the day widgets; empty: the layer
  engine::Ref<engine::Text> m_claimText, m_adText;
  engine::Ref<engine::Button> m_claimButton, m_adButton;

  void OnCollect();
  void OnAdvertising();
  // The time left until the next local midnight, as "hh:mm:ss".
  static std::string Countdown(std::int64_t localTicks);
  const std::vector<engine::Ref<DailyRewardInfo>>& Days() const { return m_dailyRewards; }
  bool Checked() const { return m_checked; }

  void OnCreate() override;
  void OnUpdate() override;

 protected:
  void OnOpen() override;

 private:
  void ShowCountdown();
  std::vector<engine::Ref<DailyRewardInfo>> m_dailyRewards;
  bool m_checked = false;
};

}  // namespace Ricochet
