/*
 * Works out which pixels a screen canvas covers, and hands a world canvas to the interface system
 * to paint.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

platform::RectF Canvas::PixelArea(const Viewport& viewport) const {
  platform::RectF area = viewport.Area();
  if (m_spansWindowWidth) {
    area.x = 0;
    area.w = static_cast<float>(viewport.Output().w);
  }
  return area;
}

void Canvas::Draw(const WorldView& view) {
  if (m_mode != CanvasMode::World) return;
  // Without an interface system the canvas draws nothing.
  if (UiSystem* ui = GetEngine().GetSystem<UiSystem>()) ui->PaintWorldCanvas(*this, view);
}

}  // namespace engine
