/*
 * Emits, moves and paints short-lived particles held in one vector, m_particles. Play restarts the
 * stream and makes the burst through Emit; OnUpdate then adds what the rate owes, moves every
 * particle and removes the expired ones. Draw picks the map to pixels and hands over to
 * PaintParticles, which is const and can also be called directly with another map.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/quad.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace engine {

// The local seed starts from the same constant in each emitter, so without a random source two
// emitters with equal settings draw equal values.
float ParticleSystem::Draw01() {
  if (Random* random = GetEngine().GetServices().random) return random->Value();
  m_seed = m_seed * 1664525u + 1013904223u;  // a fixed sequence where no source was handed in
  // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result can reach 0 but
  // never 1.
  return static_cast<float>(m_seed >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnCreate() {
  if (m_settings.playOnCreate) Play();
}

// Living particles are kept, so playing again adds a burst to them. The burst is made even when
// rate is 0.
void ParticleSystem::Play() {
  m_emitting = true;
  m_elapsed = 0;
  m_owed = 0;
  Emit(m_settings.burst);
}

void ParticleSystem::Emit(int count) {
  const ParticleSettings& s = m_settings;
  // In local space Draw applies the emitter's whole matrix later, so adding its position or
  // rotation here would count it twice.
  Vec2 origin = s.localSpace ? Vec2{} : GetTransform().Position();
  float facing = s.localSpace ? 0 : GetTransform().Rotation();
  for (int i = 0; i < count; ++i) {
    float angle = (s.direction + facing + (Draw01() - 0.5f) * s.spread) * kDegToRad;
    float speed = Lerp(s.speedMin, s.speedMax, Draw01());
    // Angle 0 gives (0, 1), which is up, and 90 degrees gives (-1, 0), which is left.
    Vec2 velocity{-std::sin(angle) * speed, std::cos(angle) * speed};
    m_particles.push_back({origin, velocity, 0, Lerp(s.lifetimeMin, s.lifetimeMax, Draw01()),
                           Lerp(s.sizeMin, s.sizeMax, Draw01()), Lerp(s.spinMin, s.spinMax, Draw01()), Draw01() * 360});
  }
}

void ParticleSystem::OnUpdate() {
  const Time& time = GetEngine().GetTime();
  float dt = m_settings.useRealTime ? time.unscaledDeltaTime : time.deltaTime;
  if (m_emitting) {
    m_elapsed += dt;
    if (m_settings.rate > 0) {
      // The fraction is carried over so that low rates survive short frames: 50 a second at 0.03 s
      // owes 1.5, emits 1, and the next frame owes 2.
      m_owed += m_settings.rate * dt;
      int whole = static_cast<int>(m_owed);
      m_owed -= static_cast<float>(whole);
      Emit(whole);
    }
    if (!m_settings.loop && m_elapsed >= m_settings.duration) m_emitting = false;
  }
  // Clamped at 0 so that a long frame stops a particle instead of reversing it; drag 2 over 0.1 s
  // keeps 0.8 of the speed.
  float keep = std::max(0.0f, 1 - m_settings.drag * dt);
  // Particles emitted above are aged and moved in this same pass. Velocity changes first, so the
  // step uses the new speed.
  for (Particle& p : m_particles) {
    p.age += dt;
    p.velocity.y -= m_settings.gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Draw(const WorldView& view) {
  if (m_drawnByInterface) return;
  Affine toPixel = m_settings.localSpace ? view.worldToPixel * GetTransform().WorldMatrix() : view.worldToPixel;
  PaintParticles(view.renderer, &view.sprites, toPixel);
}

void ParticleSystem::PaintParticles(platform::Renderer& renderer, SpriteLibrary* sprites, const Affine& base) const {
  const ParticleSettings& s = m_settings;
  platform::Blend blend = s.additive ? platform::Blend::Additive : platform::Blend::Alpha;
  float pixelsPerUnit = PixelScale(base).y;
  for (const Particle& p : m_particles) {
    // A zero lifetime counts as the end of life, which avoids dividing 0 by 0.
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    // With size 0.2 and an end factor of 0.2, half way through life the factor is 0.6 and the size
    // 0.12.
    float size = p.size * Lerp(1, s.endSizeFactor, t);
    Color colour = Lerp(s.startColour, s.endColour, t);
    Affine toPixel = base * Affine::Trs(p.position, p.angle, {1, 1});
    Rect local{-size / 2, -size / 2, size, size};
    if (s.sprite && sprites) {
      DrawSprite(renderer, *sprites, *s.sprite, local, toPixel, colour, false, 1, blend);
    } else {
      Vec2 centre = toPixel.Apply({0, 0});
      float pixels = size * pixelsPerUnit;
      renderer.FillRect({centre.x - pixels / 2, centre.y - pixels / 2, pixels, pixels}, colour.ToRgba());
    }
  }
}

}  // namespace engine
