#pragma once
#include "engine/scene/component.h"

namespace engine {

struct AudioClip;

// Plays clips for its object. A source whose clip is music drives the one music stream; others play on a
// channel of their own, where a new clip cuts the one before.
class AudioSource : public Component {
 public:
  const AudioClip* Clip() const { return m_clip; }
  void SetClip(const AudioClip* clip) { m_clip = clip; }
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  bool Mute() const { return m_mute; }
  void SetMute(bool mute);
  bool PlayOnCreate() const { return m_playOnCreate; }
  void SetPlayOnCreate(bool play) { m_playOnCreate = play; }

  // Starts the clip from its beginning.
  void Play();
  void Stop();
  // Plays another clip once on this source's channel.
  void PlayOneShot(const AudioClip* clip, float volume = 1);
  bool IsPlaying() const;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float EffectiveVolume() const { return m_mute ? 0.0f : m_volume; }
  const AudioClip* m_clip = nullptr;
  float m_volume = 1;
  bool m_loop = false;
  bool m_mute = false;
  bool m_playOnCreate = false;
  int m_channel = -1;
  bool m_playingMusic = false;
};

}  // namespace engine
