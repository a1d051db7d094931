#include "ball_shooter/scene/keep_field_width.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void KeepFieldWidth::OnLateUpdate() {
  auto* camera = GetObject().Get<engine::Camera>();
  const engine::Viewport& viewport = GetEngine().GetViewport();
  if (camera) camera->SetOrthographicSize(halfHeight * viewport.ReferenceHeight() / engine::Viewport::kReferenceHeight);
}

}  // namespace ball_shooter
