#include "engine/ui/canvas.h"

#include "engine/scene/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::Draw(const WorldView& view) {
  if (m_mode != CanvasMode::World) return;
  if (UiSystem* ui = GetEngine().GetSystem<UiSystem>()) ui->PaintWorldCanvas(*this, view);
}

}  // namespace engine
