#pragma once
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace hub_services {

// The not-enough-coins notice: it closes itself after 3 s, or at once by its button.
class Insufficentcoin : public engine::Component {
 public:
  void OnCreate() override;
  // Closes it now, with a click.
  void Back();
};

// Its template: instances are "InsufficentCoin(Clone)".
const engine::Template& InsufficentcoinTemplate();

}  // namespace hub_services
