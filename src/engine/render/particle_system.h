#pragma once
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

// How an emitter makes its particles. Distances in world units, angles in degrees, times in seconds.
struct ParticleSettings {
  const Sprite* sprite = nullptr;  // null: a soft square of the colour
  int burst = 10;                  // made at once by Play
  float rate = 0;                  // made every second while playing
  float duration = 0.5f;           // how long it emits at rate; with loop, forever
  bool loop = false;
  float lifetimeMin = 0.4f, lifetimeMax = 0.8f;
  float speedMin = 1, speedMax = 3;
  float direction = 0;  // 0 is up, counter-clockwise
  float spread = 360;   // the cone's full width
  float gravity = 0;    // downwards
  float drag = 0;       // fraction of speed lost a second
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float endSizeFactor = 0.2f;  // size at the end of life, as a share of the start
  float spinMin = 0, spinMax = 0;
  Color startColour = Color::White();
  Color endColour = Color::White().WithAlpha(0);
  bool additive = false;
  bool useRealTime = false;
  bool playOnCreate = false;
  bool localSpace = false;  // particles move with the emitter rather than staying where they were made
};

// A burst or stream of short-lived sprites: bricks bursting, sparks, smoke.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings& Settings() { return m_settings; }
  void SetSettings(const ParticleSettings& settings) { m_settings = settings; }
  // Emits the burst and starts the stream.
  void Play();
  // Stops emitting; living particles run their course.
  void Stop() { m_emitting = false; }
  void Clear() { m_particles.clear(); }
  void Emit(int count);
  bool IsEmitting() const { return m_emitting; }
  bool IsAlive() const { return m_emitting || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  void OnCreate() override;
  void OnUpdate() override;
  void Draw(const WorldView& view) override;
  // Draws the particles through a map from the emitter's own space (local space) or the world to output
  // pixels; an interface effect paints itself so, and is then left out of the world.
  void PaintParticles(platform::Renderer& renderer, SpriteLibrary* sprites, const Affine& toPixel) const;
  void SetDrawnByInterface(bool drawn) { m_drawnByInterface = drawn; }

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size, spin, angle;
  };
  float Draw01();
  ParticleSettings m_settings;
  std::vector<Particle> m_particles;
  bool m_emitting = false;
  float m_elapsed = 0;
  float m_owed = 0;
  std::uint32_t m_seed = 0x9E3779B9u;
  bool m_drawnByInterface = false;
};

}  // namespace engine
