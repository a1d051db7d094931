/*
 * Derives the field's column spacing and placement height from the camera view and the snake's
 * head.
 */
#include "snake_blocks/block_break/columns.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace snake_blocks {

Columns ColumnsOf(const engine::Engine& engine) {
  Columns columns;
  // Without a main camera both widths stay 0, so each slot centre falls at x = 0.
  if (engine::Camera* camera = engine::Camera::Main(engine)) {
    engine::Rect view = camera->ViewRect(engine.GetViewport());
    columns.halfWidth = view.w * 0.5f;
  }
  columns.step = columns.halfWidth / 5.0f;
  return columns;
}

float HeadHeight(const engine::Object* snakeContainer) {
  if (!snakeContainer || snakeContainer->ChildCount() == 0) return 0;
  return std::trunc(snakeContainer->Child(0).GetTransform().Position().y);
}

}  // namespace snake_blocks
