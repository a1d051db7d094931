#pragma once
#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/reward.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Ricochet {

// Shows one reward: its picture, and its name and count, coins as a count alone.
class RewardInfo : public engine::Component {
 public:
  engine::Ref<engine::Image> m_iconImage;
  engine::Ref<engine::Text> m_nameText, m_countText;
  engine::Ref<engine::Object> m_countGroup;
  // Passed the widget when its button is tapped.
  std::function<void(RewardInfo&)> OnCollectCallback;

  void SetReward(const Data::Reward& reward);
  // The reward on show, or none before the first SetReward.
  const std::optional<Data::Reward>& Reward() const { return m_reward; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnUpdateText();
  virtual void UpdataData();
  virtual void OnCollect();

 private:
  std::optional<Data::Reward> m_reward;
  engine::Ref<engine::Button> m_collectButton;
  Hearing m_hearing;
};

}  // namespace Ricochet
