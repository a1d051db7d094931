#pragma once
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace home {

// One skin's button in the skin panel: its face, its price and its owned marker with a label.
struct BallButton {
  engine::Ref<engine::Image> face;
  engine::Ref<engine::Object> coinIcon;
  engine::Ref<engine::Object> priceChild;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Object> ownedMarker;
  engine::Ref<engine::Text> ownedLabel;  // "select" or "Selected"
};

// The ball-skin panel: buy skins for coins, choose the one in use, and earn free coins with a video.
class BallSelectionns : public engine::Component {
 public:
  static BallSelectionns* instance();
  std::vector<BallButton> allball;
  std::vector<int> ballValue;  // price of each skin, 0 once owned
  int ballNumber = -1;         // the skin picked in the panel; none yet
  engine::Color selectionColor{}, normalColor{};
  engine::Ref<engine::Text> coinTxt;
  engine::Ref<engine::Object> extraCoinPanel;
  engine::Ref<engine::Object> noconnection;  // the notice under the free-coins offer
  engine::Ref<engine::Text> noticeText;
  std::function<bool()> isOnline = [] { return true; };

  void ballSelect(int ballVal);
  // Buys the picked skin when not owned, and wears it.
  void selectBallNo();
  void updateValues(int val);
  void RewaredCoin();
  // Pays the free coins.
  void coinAdded();
  void Close();

  void OnEnable() override;
  void OnDestroy() override;

 private:
  static engine::Ref<BallSelectionns>& Slot();
  void ShowOwned(size_t skin);
  void ShowCoins();
  void Notice(const char* text);
};

// The panel under canvas, hidden, named "BallSelection".
engine::Object& BuildBallSelectionPanel(engine::Object& canvas);

// The free coins of a rewarded video, paid whether or not the skin panel was ever opened.
inline constexpr int kFreeCoins = 1000;
void PayFreeCoins(engine::Engine& engine);

}  // namespace home
