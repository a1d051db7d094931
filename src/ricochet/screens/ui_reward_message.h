#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/reward.h"

namespace engine {
struct AudioClip;
class Button;
class Text;
}  // namespace engine

namespace Ricochet {

class RewardInfo;

// "RewardMessage": reveals rewards that were already added to the record, one a confirm; the confirm after
// the last one closes it. Opened with one list of rewards or with the rewards as separate arguments.
class UIRewardMessage : public QIB::UI::UILayer {
 public:
  std::vector<engine::Ref<RewardInfo>> m_rewardInfos;  // display slots, used in turn
  engine::Ref<engine::Text> m_descText;
  engine::Ref<engine::Button> m_confirmButton;
  const engine::AudioClip* m_rewardSfxClip = nullptr;

  void OnConfirm();
  // The reward on show, if any.
  const std::optional<Data::Reward>& Current() const { return m_curReward; }
  std::size_t Waiting() const { return m_rewardList.size(); }

 protected:
  void OnOpen() override;

 private:
  void ShowNextReward();
  void Step(std::optional<Data::Reward> reward);
  engine::Routine AfterReveal();
  engine::Routine FirstReward();
  std::deque<Data::Reward> m_rewardList;
  std::optional<Data::Reward> m_curReward;
  std::int32_t m_slotIndex = 0;
};

}  // namespace Ricochet
