/*
 * Runs the prize wheel: opening sums the slot weights, a press picks the winning slot before
 * anything turns, and the Spin routine then animates the wheel to that slot and grants its reward.
 * OnUpdate puts m_rotateValue on the axis at each update, whether it comes from idle turning or
 * from the spin's tween. m_isSpin parts the two modes and blocks a second press until
 * ResetControls clears it.
 */
#include "ricochet/screens/ui_roulette.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/support/random.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "framework/ui/group_alpha.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/screens/reward_info.h"

namespace Ricochet {

namespace {

// Without a loaded configuration a paid spin costs 100.
std::int32_t Cost() {
  return ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_rouletteCost : 100;
}

void Play(const engine::AudioClip* clip) {
  if (!clip) return;
  if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(clip);
}

engine::TweenSpec<float> Unscaled(float to, float seconds, engine::Ease ease) {
  return {.to = to, .seconds = seconds, .ease = ease, .unscaled = true};
}

}  // namespace

std::int32_t UIRoulette::SlotFor(const std::vector<RandomReward>& slots, double draw) {
  // With weights 10, 20 and 70 the sums are 10, 30 and 100: a draw of 25 picks slot 1, and a draw
  // of exactly 10 still picks slot 0. After the first slot, a weight of 0 repeats the sum before
  // it, so the earlier slot takes the draw.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].m_checkValue >= draw) return static_cast<std::int32_t>(i);
  return 0;
}

void UIRoulette::OnOpen() {
  UILayer::OnOpen();
  if (engine::Object* panel = m_elements.Get()) {
    panel->GetTransform().SetLocalScale({0, 0});
    engine::TweenScale(*panel, Unscaled(1, 0.5f, engine::Ease::OutBack));
  }
  // The weights need not add up to 100, since the draw runs over their sum. A reward without a
  // display slot still counts.
  double sum = 0;
  for (std::size_t i = 0; i < m_rewards.size(); ++i) {
    sum += m_rewards[i].m_percentage;
    m_rewards[i].m_checkValue = sum;
    if (i < m_rewardInfos.size() && m_rewardInfos[i]) m_rewardInfos[i]->SetReward(m_rewards[i].m_reward);
  }
  m_maxPercentage = sum;
  if (m_costText) m_costText->SetText(engine::Format("{0:n0}", Cost()));
  RefreshPaymentGroups();
}

void UIRoulette::RefreshPaymentGroups() {
  bool free = PlayerManager::Record() && PlayerManager::Today() != PlayerManager::DailySpinDay();
  if (m_freeGroup) m_freeGroup->SetActive(free);
  if (m_payGroup) m_payGroup->SetActive(!free);
}

void UIRoulette::OnUpdate() {
  float step = GetEngine().GetTime().unscaledDeltaTime;
  if (!m_isSpin) {
    // Only idle turning wraps at 360. A spin runs down through negative angles, so a tick is due
    // once the angle has dropped 30 degrees since the last one.
    m_rotateValue = std::fmod(m_rotateValue + m_defSpeed * step, 360.0f);
  } else if (m_befPlayValue - m_rotateValue >= kSlotDegrees) {
    Play(m_tickSfxClip);
    m_befPlayValue = m_rotateValue;
  }
  if (engine::Object* axis = m_axis.Get()) axis->GetTransform().SetLocalRotation(m_rotateValue);
}

void UIRoulette::OnSpin() {
  // These checks come before the payment, so a refused press costs nothing.
  if (m_isSpin || !IsOpened() || !PlayerManager::Record() || m_rewards.empty()) return;
  // The day's free spin is gone: this one is paid, or nothing turns.
  if (PlayerManager::Today() == PlayerManager::DailySpinDay() && !PlayerManager::ConsumeGamePoint(Cost())) return;
  // Must run before ChooseSlot replaces m_targetSlot, as it works on the last winner; before the
  // first spin the index is -1 and nothing happens.
  ShrinkTarget();
  m_isSpin = true;
  m_targetSlot = ChooseSlot();
  // Slot 3 gives 90 - 360 - 1440 = -1710, which is five whole turns below 90 and so the same
  // position on the wheel.
  m_targetAngle = static_cast<float>(m_targetSlot) * kSlotDegrees - 360 - 1440;
  StartRoutine(Spin());
}

std::int32_t UIRoulette::ChooseSlot() {
  engine::Random& random = GetEngine().GetRandom();
  random.InitState(static_cast<std::int64_t>(std::floor(GetEngine().GetTime().unscaledTime)));
  double draw = random.Range(0.0f, static_cast<float>(m_maxPercentage));
  return SlotFor(m_rewards, draw);
}

void UIRoulette::SetControlsUsable(bool usable) {
  if (m_spinButton) m_spinButton->SetInteractable(usable);
  if (m_closeButton) m_closeButton->SetInteractable(usable);
  m_closeByBackkey = usable;
}

void UIRoulette::ShrinkTarget() {
  if (m_targetSlot < 0 || m_targetSlot >= static_cast<std::int32_t>(m_rewardInfos.size())) return;
  if (RewardInfo* slot = m_rewardInfos[static_cast<size_t>(m_targetSlot)].Get())
    engine::TweenScale(slot->GetObject(), Unscaled(1, 0.5f, engine::Ease::OutBounce));
}

engine::Routine UIRoulette::Spin() {
  SetControlsUsable(false);
  if (engine::CanvasGroup* controls = m_controlCanvasGroup.Get())
    engine::Animate(QIB::UI::GroupAlphaOf(*controls), Unscaled(0, 0.25f, engine::Ease::Linear));
  Play(m_startSfxClip);
  if (engine::Object* axis = m_axis.Get()) engine::TweenScale(*axis, Unscaled(0.9f, 1, engine::Ease::OutBounce));
  m_befPlayValue = m_rotateValue;
  // The tween and the callback below may outlive the layer, so they hold a reference they can
  // test.
  engine::Ref<UIRoulette> self(this);
  engine::TweenTarget<float> angle{.object = &GetObject(),
                                   .get = [self] { return self ? self->m_rotateValue : 0.0f; },
                                   .set =
                                       [self](float value) {
                                         if (self) self->m_rotateValue = value;
                                       }};
  m_angleTween = engine::Animate(angle, Unscaled(m_targetAngle, 7, engine::Ease::InOutCubic)).OwnedBy(*this);
  co_await engine::RealSeconds(6.5f);
  if (engine::Object* axis = m_axis.Get()) engine::TweenScale(*axis, Unscaled(1, 1, engine::Ease::OutBounce));
  co_await engine::RealSeconds(0.2f);
  // The tween lasts 7 seconds but is stopped after 6.7, when the cubic ease has left less than one
  // degree to go. It must be dead before m_rotateValue is set to the slot's plain angle, or it
  // would overwrite it.
  m_angleTween.Kill();
  std::int32_t slot = m_targetSlot;
  const auto at = static_cast<size_t>(slot);
  if (slot >= 0 && at < m_rewardInfos.size() && m_rewardInfos[at])
    engine::TweenScale(m_rewardInfos[at]->GetObject(), Unscaled(2, 0.5f, engine::Ease::OutBounce));
  m_rotateValue = static_cast<float>(slot) * kSlotDegrees;
  // The day's spin and the reward are recorded and saved before the message opens, so the prize
  // doesn't depend on the message being confirmed.
  PlayerManager::UpdateDailySpin();
  const Data::Reward& reward = m_rewards[at].m_reward;
  PlayerManager::AddReward(reward);
  PlayerManager::Save();
  auto reset = [self] {
    if (UIRoulette* live = self.Get()) live->ResetControls();
  };
  if (QIB::UI::UiManag::IsValidInstance())
    QIB::UI::UiManag::Instance()->Open("RewardMessage", QIB::UI::MakeArguments(reward), reset);
  else
    reset();
}

void UIRoulette::ResetControls() {
  m_isSpin = false;
  SetControlsUsable(true);
  RefreshPaymentGroups();
  if (engine::CanvasGroup* controls = m_controlCanvasGroup.Get())
    engine::Animate(QIB::UI::GroupAlphaOf(*controls), Unscaled(1, 0.25f, engine::Ease::Linear));
  ShrinkTarget();
}

void UIRoulette::OnAdvertising() {
  if (m_advertisingButton) m_advertisingButton->SetInteractable(false);
  if (m_advertisingIndicator) m_advertisingIndicator->SetActive(false);
}

}  // namespace Ricochet
