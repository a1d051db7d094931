#pragma once
#include "engine/scene/component.h"

namespace hub_services {

// Keeps the first object that carries it across scene loads; later ones stay with their scenes.
class DoNotDistroy : public engine::Component {
 public:
  static DoNotDistroy* _inter();
  void OnStart() override;
};

}  // namespace hub_services
