/*
 * Eases the camera after the snake's head once a frame, holding still without a head.
 */
#include "snake_blocks/block_break/camera_movement.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace snake_blocks {

void CameraMovement::OnCreate() {
  initialCameraPos = GetTransform().Position();
}

void CameraMovement::OnLateUpdate() {
  if (!SnakeContainer || SnakeContainer->ChildCount() == 0) return;
  auto* camera = GetObject().Get<engine::Camera>();
  float half = camera ? camera->OrthographicSize() : 5;
  float headY = SnakeContainer->Child(0).GetTransform().Position().y;
  // With a half-height of 5 and the head at 10, the target is 7.5 above the starting position.
  engine::Vec2 target = initialCameraPos + engine::Vec2{0, headY - 0.5f * half};
  GetTransform().SetPosition(engine::Slerp(GetTransform().Position(), target, 0.1f));
}

}  // namespace snake_blocks
