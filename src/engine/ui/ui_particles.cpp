#include "engine/ui/ui_particles.h"

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace engine {

void UiParticles::OnCreate() {
  if (auto* system = GetObject().Get<ParticleSystem>()) system->SetDrawnByInterface(true);
}

void UiParticles::Paint(const UiPaint& paint) {
  auto* system = GetObject().Get<ParticleSystem>();
  if (!system) return;
  // Particles made in the canvas's space are mapped from there; local ones from this object's own space.
  Affine toPixel =
      system->Settings().localSpace ? paint.toPixel : paint.toPixel * GetTransform().WorldMatrix().Inverse();
  system->PaintParticles(paint.renderer, paint.sprites, toPixel);
}

}  // namespace engine
