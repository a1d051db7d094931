/*
 * Plays the particle systems gathered at creation together with an optional sound, then counts the
 * longest duration down in late updates. When the time runs out, or on an early stop, the object
 * is handed to the pool.
 */
#include "framework/core/particle_system_player.h"

#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"
#include "framework/pool/object_pool_manager.h"

namespace Marmote::Vfx {
namespace {

std::function<void(const engine::AudioClip&)>& SoundPlayer() {
  static std::function<void(const engine::AudioClip&)> play;
  return play;
}

}  // namespace

void ParticleSystemPlayer::SetSoundPlayer(std::function<void(const engine::AudioClip&)> play) {
  SoundPlayer() = std::move(play);
}

void ParticleSystemPlayer::OnCreate() {
  // Gathered once, so systems added below the object later are not played.
  m_particles = GetObject().GetAllInChildren<engine::ParticleSystem>(true);
}

void ParticleSystemPlayer::OnEnable() {
  if (m_playAtEnable) Play();
}

void ParticleSystemPlayer::TakeLongestDuration() {
  for (engine::ParticleSystem* system : m_particles) {
    const engine::ParticleSettings& settings = system->Settings();
    float longest = settings.duration;
    // The value only ever rises here: with 0.5 s left and systems of 1 s and 3 s, it becomes 3.
    if (longest > m_duration) m_duration = longest;
  }
}

void ParticleSystemPlayer::Play() {
  TakeLongestDuration();
  for (engine::ParticleSystem* system : m_particles)
    system->Play();
  // A clip is heard only once a sound player has been handed in.
  if (m_sfxClip && SoundPlayer()) SoundPlayer()(*m_sfxClip);
  m_isPlaying = true;
}

void ParticleSystemPlayer::Stop() {
  if (!IsActiveAndEnabled()) return;
  TakeLongestDuration();
  for (engine::ParticleSystem* system : m_particles)
    system->Stop();
  m_isPlaying = false;
  QIB::ObjectPoolManager::DestroyWithPool(&GetObject());
}

void ParticleSystemPlayer::OnLateUpdate() {
  if (!m_isPlaying || m_duration <= 0) return;
  m_duration -= GetEngine().GetTime().deltaTime;
  if (m_duration <= 0) {
    // Cleared before the object goes to the pool, so a later late update does not hand it over
    // again.
    m_isPlaying = false;
    QIB::ObjectPoolManager::DestroyWithPool(&GetObject());
  }
}

}  // namespace Marmote::Vfx
