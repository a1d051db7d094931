/*
 * Fades a button's images to half while a snake segment lies under it. Each frame the segments'
 * world positions are taken to the screen and then into the button's own space, where its
 * rectangle is tested.
 */
#include "grid_snake/button_opacity.h"

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "grid_snake/game_ma.h"

namespace grid_snake {

bool ButtonOpacity::SnakeBeneath() const {
  engine::Engine& engine = GetEngine();
  GameMa* game = GameMa::instance();
  engine::Camera* camera = engine::Camera::Main(engine);
  auto* ui = engine.GetSystem<engine::UiSystem>();
  engine::RectTransform* rect = GetObject().Rect();
  // With no game, camera, interface or rectangle the answer is no, which brings a faded button
  // back to full.
  if (!game || !camera || !ui || !rect) return false;
  engine::Rect local = rect->LocalRect();
  for (const auto& segment : game->snakeSegments) {
    if (!segment) continue;
    engine::Vec2 screen = camera->WorldToScreen(segment->GetTransform().Position(), engine.GetViewport());
    if (local.Contains(ui->ReferenceToLocal(GetObject(), screen))) return true;
  }
  return false;
}

void ButtonOpacity::OnUpdate() {
  bool beneath = SnakeBeneath();
  // Alphas are written only when the answer changes, not every frame.
  if (beneath == m_faded) return;
  m_faded = beneath;
  for (auto* image : GetObject().GetAllInChildren<engine::Image>())
    image->SetAlpha(beneath ? 0.5f : 1);
}

}  // namespace grid_snake
