#include "ball_shooter/scene/keep_field_width.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void KeepFieldWidth::OnLateUpdate() {
  auto* camera = GetObject().Get<engine::Camera>();
  const engine::Viewport& viewport = GetEngine().GetViewport();
  if (!camera) return;
  float shown = halfHeight * viewport.ReferenceHeight() / engine::Viewport::kReferenceHeight;
  camera->SetOrthographicSize(shown);
  // The bottom of the view stays where 9:16 has it, so the launcher keeps its place under the thumb and the
  // extra height opens above the field, where the scores move into it.
  engine::Vec2 at = GetTransform().Position();
  GetTransform().SetPosition({at.x, shown - halfHeight});
}

}  // namespace ball_shooter
