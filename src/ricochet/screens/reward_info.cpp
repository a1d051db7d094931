/*
 * Fills a reward's picture, name and count into whichever labels the template has given it.
 * SetReward stores a copy and redraws; a language change redraws the texts alone, and a tap passes
 * the widget to OnCollectCallback. Before the first SetReward the redraws do nothing.
 */
#include "ricochet/screens/reward_info.h"

#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ricochet/data/event_messenger.h"

namespace Ricochet {

void RewardInfo::OnCreate() {
  m_collectButton = GetObject().Get<engine::Button>();
  if (engine::Button* button = m_collectButton.Get()) {
    engine::Ref<RewardInfo> self(this);
    button->onClick.AddListener(*this, [self] {
      if (RewardInfo* live = self.Get()) live->OnCollect();
    });
  }
}

void RewardInfo::OnEnable() {
  m_hearing.Join({{Message::LanguageChanged, Ricochet::Bind(*this, &RewardInfo::OnUpdateText)}});
}

void RewardInfo::OnDisable() {
  m_hearing.Leave();
}

void RewardInfo::SetReward(const Data::Reward& reward) {
  m_reward = reward;
  UpdataData();
}

void RewardInfo::UpdataData() {
  if (!m_reward) return;
  if (m_iconImage) m_iconImage->SetSprite(m_reward->Icon());
  OnUpdateText();
}

void RewardInfo::OnUpdateText() {
  if (!m_reward) return;
  std::string count = engine::Format("x {0:n0}", m_reward->m_count);
  // With a count label the name is hidden; without one the name label carries the count and the
  // count group is hidden.
  if (m_reward->m_type == Data::RewardType::GamePoint) {
    // Coins need no name: the picture says what they are.
    if (m_countText) {
      m_countText->SetText(count);
      if (m_nameText) m_nameText->GetObject().SetActive(false);
    } else {
      if (m_nameText) m_nameText->SetText(count);
      if (m_countGroup) m_countGroup->SetActive(false);
    }
    return;
  }
  if (m_nameText) {
    m_nameText->GetObject().SetActive(true);
    // For a count of 3, a template with a count label shows the plain name and "x 3" apart; one
    // without shows both in the name label, as "name x 3".
    m_nameText->SetText(m_countText ? m_reward->Name()
                                    : engine::Format("{0} x {1:n0}", m_reward->Name(), m_reward->m_count));
  }
  if (m_countGroup) m_countGroup->SetActive(true);
  if (m_countText) m_countText->SetText(count);
}

void RewardInfo::OnCollect() {
  // The callback is optional; without one a tap does nothing.
  if (OnCollectCallback) OnCollectCallback(*this);
}

}  // namespace Ricochet
