/*
 * Derives the camera's size from the view's shape, and sets it only when it changes.
 */
#include "snake_blocks/row_climb/fit_width.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace snake_blocks {

void FitWidth::Fit() {
  auto* camera = GetObject().Get<engine::Camera>();
  if (!camera) return;
  engine::Rect view = camera->ViewRect(GetEngine().GetViewport());
  if (view.w <= 0 || view.h <= 0) return;
  float aspect = view.w / view.h;
  // At an aspect of 0.4 the width needs 2.3 / 0.4 = 5.75; at 0.5 it needs 4.6, so 5 stays.
  float wanted = std::max(halfHeight, halfWidth / aspect);
  if (wanted != camera->OrthographicSize()) camera->SetOrthographicSize(wanted);
}

}  // namespace snake_blocks
