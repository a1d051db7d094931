#pragma once
#include <cstdint>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/reward.h"

namespace engine {
struct AudioClip;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Ricochet {

class RewardInfo;

// "Roulette": a weighted prize wheel of twelve slots, one free spin a day and paid spins after it.
class UIRoulette : public QIB::UI::UILayer {
 public:
  struct RandomReward {
    Data::Reward m_reward;
    double m_percentage = 0;  // the slot's weight
    double m_checkValue = 0;  // the weights up to and including this slot, summed at opening
  };
  static constexpr float kSlotDegrees = 30;

  std::vector<RandomReward> m_rewards;  // in wheel order
  std::vector<engine::Ref<RewardInfo>> m_rewardInfos;
  engine::Ref<engine::Object> m_axis, m_elements;
  engine::Ref<engine::CanvasGroup> m_controlCanvasGroup;
  engine::Ref<engine::Button> m_spinButton, m_closeButton, m_advertisingButton;
  engine::Ref<engine::Object> m_advertisingIndicator, m_freeGroup, m_payGroup;
  engine::Ref<engine::Text> m_costText;
  const engine::AudioClip* m_startSfxClip = nullptr;
  const engine::AudioClip* m_tickSfxClip = nullptr;
  float m_defSpeed = 0.1f;  // idle turning, degrees a second

  void OnSpin();
  void OnAdvertising();
  // The first slot whose summed weight reaches the draw; slot 0 when none does.
  static std::int32_t SlotFor(const std::vector<RandomReward>& slots, double draw);
  // A whole turn's worth of slots is the wheel; the wheel's angle and the slot it will stop on.
  float Angle() const { return m_rotateValue; }
  std::int32_t TargetSlot() const { return m_targetSlot; }
  bool IsSpinning() const { return m_isSpin; }

  void OnUpdate() override;

 protected:
  void OnOpen() override;

 private:
  void RefreshPaymentGroups();
  std::int32_t ChooseSlot();
  engine::Routine Spin();
  void ResetControls();
  void SetControlsUsable(bool usable);
  void ShrinkTarget();
  bool m_isSpin = false;
  std::int32_t m_targetSlot = -1;
  float m_targetAngle = 0;
  float m_rotateValue = 0;
  double m_maxPercentage = 0;
  float m_befPlayValue = 0;
  engine::Tween m_angleTween;
};

}  // namespace Ricochet
