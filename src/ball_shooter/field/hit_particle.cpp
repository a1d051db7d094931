/*
 * Moves the burst under the shared effects container, plays it and destroys it after its time, so
 * clearing the container also removes a burst still playing.
 */
#include "ball_shooter/field/hit_particle.h"

#include "ball_shooter/field/graphic_effects_container.h"
#include "engine/render/particle_system.h"

namespace ball_shooter {

void HitParticle::OnStart() {
  if (GraphicEffectsContainer* container = GraphicEffectsContainer::instance())
    GetObject().SetParent(&container->GetObject(), true);
  if (auto* particles = GetObject().Get<engine::ParticleSystem>()) particles->Play();
  engine::Object& object = GetObject();
  Invoke([&object] { object.Destroy(); }, time);
}

}  // namespace ball_shooter
