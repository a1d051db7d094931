#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
struct AudioClip;
}  // namespace engine

namespace Marmote::Vfx {

// A pooled effect: plays the particle systems below it and a sound, then returns itself to the object
// pool once its longest system has run its course (in game time, so a pause holds it).
class ParticleSystemPlayer : public engine::Component {
 public:
  bool m_playAtEnable = true;
  const engine::AudioClip* m_sfxClip = nullptr;  // played as it starts; none for a silent effect

  void Play();
  // Stops every system and returns to the pool at once (only while shown and enabled).
  void Stop();
  bool IsPlaying() const { return m_isPlaying; }
  float RemainingSeconds() const { return m_duration; }
  // How a clip is played: the game hands in its sound service, which keeps the player's sound switch.
  static void SetSoundPlayer(std::function<void(const engine::AudioClip&)> play);

  void OnCreate() override;
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void TakeLongestDuration();
  std::vector<engine::ParticleSystem*> m_particles;
  float m_duration = 0;
  bool m_isPlaying = false;
};

}  // namespace Marmote::Vfx
