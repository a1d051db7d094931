#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace snake_blocks {

// Keeps the block-break snake's head in the lower part of the view: each frame the camera closes a tenth
// of the gap to a point half its height above the head.
class CameraMovement : public engine::Component {
 public:
  engine::Ref<engine::Object> SnakeContainer;
  engine::Vec2 initialCameraPos;
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace snake_blocks
