#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace hub_services {

// What a purchase was short of.
enum class Shortfall { Coins, Diamonds, Both };

// The not-enough-coins notice: it closes itself after 3 s, or at once by its button. It says coins unless
// told otherwise.
class Insufficentcoin : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> message;

  void OnCreate() override;
  // Says what was short, and where more comes from.
  void Tell(Shortfall shortfall);
  // Closes it now, with a click.
  void Back();
};

// Its template: instances are "InsufficentCoin(Clone)".
const engine::Template& InsufficentcoinTemplate();

}  // namespace hub_services
