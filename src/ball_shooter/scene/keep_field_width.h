#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

// Keeps the field's whole width in view on tall windows: the camera shows more above the field instead.
class KeepFieldWidth : public engine::Component {
 public:
  float halfHeight = 5;  // world units at 9:16

  void OnLateUpdate() override;
};

}  // namespace ball_shooter
