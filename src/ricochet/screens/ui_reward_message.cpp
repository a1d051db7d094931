/*
 * Shows a queue of rewards one at a time. Opening empties the display slots and fills
 * m_rewardList, FirstReward starts the queue after a short wait, and each confirm goes through
 * ShowNextReward to Step, which reveals one reward or closes the layer when the queue is empty.
 * m_closeByBackkey doubles as the mark that a reveal has finished: Step lowers it and AfterReveal
 * raises it.
 */
#include "ricochet/screens/ui_reward_message.h"

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/group_alpha.h"
#include "hub_services/sound/sound_manager.h"
#include "ricochet/screens/reward_info.h"

namespace Ricochet {

namespace {

// Fades the canvas group on the object, in real time so that a paused round does not hold it.
void FadeGroup(engine::Object& object, float alpha, float seconds) {
  engine::CanvasGroup* group = object.Get<engine::CanvasGroup>();
  if (!group) group = &object.Add<engine::CanvasGroup>();
  engine::Animate(QIB::UI::GroupAlphaOf(*group),
                  engine::TweenSpec<float>{.to = alpha, .seconds = seconds, .unscaled = true});
}

void SetGroupAlpha(engine::Object& object, float alpha) {
  engine::CanvasGroup* group = object.Get<engine::CanvasGroup>();
  if (!group) group = &object.Add<engine::CanvasGroup>();
  // Tweens left from an earlier showing are stopped first, or a running fade would write over the
  // alpha set here.
  engine::KillTweens(object);
  group->SetAlpha(alpha);
}

}  // namespace

void UIRewardMessage::OnOpen() {
  UILayer::OnOpen();
  m_closeByBackkey = false;
  m_rewardList.clear();
  // With no current reward, the first Step skips shrinking a previous slot.
  m_curReward.reset();
  for (auto& slot : m_rewardInfos) {
    if (!slot) continue;
    SetGroupAlpha(slot->GetObject(), 0);
    slot->GetTransform().SetLocalScale({0, 0});
  }
  if (m_descText) SetGroupAlpha(m_descText->GetObject(), 0);
  if (m_confirmButton) m_confirmButton->SetInteractable(false);
  const QIB::UI::ArgumentList& arguments = Arguments();
  if (const auto* list = QIB::UI::ArgumentAt<std::vector<Data::Reward>>(arguments, 0)) {
    m_rewardList.assign(list->begin(), list->end());
  } else {
    for (std::size_t i = 0; i < arguments.size(); ++i)
      if (const auto* reward = QIB::UI::ArgumentAt<Data::Reward>(arguments, i)) m_rewardList.push_back(*reward);
  }
  StartRoutine(FirstReward());
}

engine::Routine UIRewardMessage::FirstReward() {
  co_await engine::RealSeconds(0.25f);
  ShowNextReward();
}

void UIRewardMessage::ShowNextReward() {
  // An empty queue also covers an opening without rewards, which closes the layer after the first
  // wait.
  if (m_rewardList.empty()) {
    Step(std::nullopt);
    return;
  }
  Data::Reward next = m_rewardList.front();
  m_rewardList.pop_front();
  Step(next);
}

void UIRewardMessage::Step(std::optional<Data::Reward> reward) {
  if (m_confirmButton) m_confirmButton->SetInteractable(false);
  m_closeByBackkey = false;
  std::int32_t slots = static_cast<std::int32_t>(m_rewardInfos.size());
  if (m_curReward && reward && slots > 0) {
    // m_slotIndex already points at the next slot, so the one on show lies one behind; adding
    // slots keeps the sum from going negative. With 3 slots and index 0, (0 + 3 - 1) % 3 gives 2.
    RewardInfo* previous = m_rewardInfos[static_cast<size_t>((m_slotIndex + slots - 1) % slots)].Get();
    if (previous) {
      engine::TweenScale(previous->GetObject(), engine::TweenSpec<float>{.to = 0, .seconds = 0.3f, .unscaled = true});
      FadeGroup(previous->GetObject(), 0, 0.3f);
    }
    m_curReward.reset();
  }
  if (!reward) {
    Close();
    return;
  }
  m_curReward = reward;
  if (slots > 0) {
    if (RewardInfo* slot = m_rewardInfos[static_cast<size_t>(m_slotIndex)].Get()) {
      engine::Object& object = slot->GetObject();
      // With a single slot the previous and the next are the same, and the shrink just started on
      // it must stop before the new reveal.
      engine::KillTweens(object);
      object.GetTransform().SetLocalScale({2, 2});
      slot->SetReward(*reward);
      engine::TweenScale(object, engine::TweenSpec<float>{
                                     .to = 1, .seconds = 0.5f, .ease = engine::Ease::OutBounce, .unscaled = true});
      FadeGroup(object, 1, 0.5f);
    }
    // The index moves on even past an empty slot, so the turn order holds.
    m_slotIndex = (m_slotIndex + 1) % slots;
  }
  if (m_descText) {
    m_descText->SetText(reward->Desc());
    FadeGroup(m_descText->GetObject(), 1, 0.5f);
  }
  if (m_rewardSfxClip)
    if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(m_rewardSfxClip);
  StartRoutine(AfterReveal());
}

engine::Routine UIRewardMessage::AfterReveal() {
  // The wait matches the 0.5 seconds of the reveal's tweens, and the layer may have closed
  // meanwhile.
  co_await engine::RealSeconds(0.5f);
  if (!IsOpened()) co_return;
  if (m_confirmButton) m_confirmButton->SetInteractable(true);
  m_closeByBackkey = true;
}

void UIRewardMessage::OnConfirm() {
  // Taps during a reveal are ignored, so a quick double tap cannot skip a reward unseen.
  if (!m_closeByBackkey || !IsOpened()) return;
  ShowNextReward();
}

}  // namespace Ricochet
