#pragma once
#include "engine/scene/component.h"

namespace hub_services::look {

// Lays its object's children out side by side, sharing the width equally with a gap between, each as high
// as the row. A builder adds controls one by one and the row arranges them as they come.
class RowLayout : public engine::Component {
 public:
  float gap = 24;  // interface units
  void Arrange();
  void OnCreate() override { Arrange(); }
};

}  // namespace hub_services::look
