#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Marmote::Vfx {

// A pooled effect: plays the particle systems below it and a sound, then returns itself to the object
// pool once its longest system has run its course (in game time, so a pause holds it).
class ParticleSystemPlayer : public engine::Component {
 public:
  bool m_playAtEnable = true;
  std::string m_sfxClip;  // a sound name; empty for none

  void Play();
  // Stops every system and returns to the pool at once (only while shown and enabled).
  void Stop();
  bool IsPlaying() const { return m_isPlaying; }
  float RemainingSeconds() const { return m_duration; }
  // Plays a sound by name through the shared sound service, which hands this in.
  static void SetSoundPlayer(std::function<void(const std::string&)> play);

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
