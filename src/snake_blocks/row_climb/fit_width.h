#pragma once
#include "engine/scene/component.h"

namespace snake_blocks {

// Keeps the course's full width in view on a narrow screen: the camera shows at least halfWidth world units
// either side of its middle, and more height than its usual halfHeight where the screen's shape asks for it.
class FitWidth : public engine::Component {
 public:
  float halfHeight = 5;
  float halfWidth = 2.3f;
  void OnCreate() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace snake_blocks
