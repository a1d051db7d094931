#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/player.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Ricochet {

class RewardInfo;

// One goal of the missions and achievements: its name, what to do, how far along the player is, its reward,
// and a claim button that is usable once the goal is complete.
class AchievementInfo : public engine::Component {
 public:
  using ClaimCallback = std::function<void(Player::Achievement&)>;

  engine::Ref<engine::Text> m_titleText, m_descText, m_progressText;
  engine::Ref<engine::Slider> m_progressBar;  // 0 to 1
  engine::Ref<engine::Button> m_claimButton;
  engine::Ref<RewardInfo> m_rewardInfo;
  engine::Ref<engine::Object> m_claimableMarker, m_rewardedMarker;

  // Keeps the row, the player's entry for it (if any) and the callback, then shows them.
  void SetInfo(const Data::Achievement& row, ClaimCallback callback);
  void UpdateInfo();
  // The claim button and the markers, from the entry's state.
  void UpdateData();
  // The claim button's handler: passes a complete entry to the callback.
  void OnClaim();
  const Data::Achievement* Row() const { return m_data; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateText();
  const Data::Achievement* m_data = nullptr;
  Player::Achievement* m_entry = nullptr;
  ClaimCallback m_onClaim;
  Hearing m_hearing;
};

}  // namespace Ricochet
