#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/player.h"
#include "ricochet/data/tables.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace QIB::UI::Helper {
class ProgressiveSlider;
}

namespace Ricochet {

// The continue offer after a lost round: a countdown, the item and its price shown, and a video that removes
// the three lowest lines. Once a visit: an offer opened after a continue closes on its first frame.
class ItemInstanceInfo;

class UIRemove3Line : public QIB::UI::UILayer {
 public:
  float m_time = 10;                           // seconds of the countdown
  engine::Ref<ItemInstanceInfo> m_itemInfo;    // the continue's item
  engine::Ref<engine::Text> m_gamePointsText;  // the price
  engine::Ref<engine::Slider> m_timeProgress;  // the share of the countdown left
  engine::Ref<engine::Text> m_secondsText;     // the whole seconds left, in the countdown's ring
  engine::Ref<engine::Object> m_itemCover, m_moneyCover;
  // Run when the player takes the continue; the play sub-scene removes the lines.
  std::function<void()> OnRemvoe3LineCallback;

  void OnContinue();
  void OnNo();
  float TimeLeft() const { return m_timer; }
  std::int32_t Price() const { return m_price; }
  // The mode and level of the round that was lost, from the opener.
  const std::string& Mode() const { return m_mode; }
  std::int32_t Level() const { return m_level; }

  void OnStart() override;
  void OnUpdate() override;

 protected:
  void OnOpen() override;

 private:
  void AfterWatchedVideo();
  void ShowSeconds();
  float m_timer = 0;
  std::string m_mode = "unknown";
  std::int32_t m_level = 0;
  std::shared_ptr<const Data::Item> m_item;  // the continue's item row
  Player::Item* m_itemInstance = nullptr;    // the player's stock of it, looked up at opening
  std::int32_t m_price = 0;
  bool m_asked = false;
};

}  // namespace Ricochet
