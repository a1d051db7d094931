/*
 * Plays a clip either as the music stream or on the effect channel this source took at creation.
 * All sources share one music owner: the last to start music holds it, and only the owner may stop
 * the stream or change its volume. Without a host nothing plays, though settings are still kept.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_library.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "platform/host.h"

namespace engine {
namespace {
// The source that drives the music stream now; another that starts music takes it over.
AudioSource* g_musicOwner = nullptr;
}  // namespace

void AudioSource::OnCreate() {
  if (auto* library = GetEngine().GetSystem<AudioLibrary>()) m_channel = library->TakeChannel();
  if (m_playOnCreate) Play();
}

void AudioSource::SetVolume(float volume) {
  m_volume = volume;
  if (!GetEngine().GetServices().host) return;
  // Only running music is adjusted here; effects take the volume at their next play.
  if (m_playingMusic && g_musicOwner == this) GetEngine().Audio().SetMusicVolume(EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  m_mute = mute;
  // Sends the new effective volume to music that is already playing.
  SetVolume(m_volume);
}

void AudioSource::Play() {
  if (!m_clip || !GetEngine().GetServices().host) return;
  platform::Audio& audio = GetEngine().Audio();
  if (m_clip->streamed) {
    audio.PlayMusic(GetEngine().GetResources().FullPath(m_clip->path), m_loop, EffectiveVolume());
    g_musicOwner = this;
    m_playingMusic = true;
  } else if (m_channel >= 0) {
    audio.PlayEffect(m_channel, m_clip->effect, EffectiveVolume());
  }
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volume) {
  // Streamed clips are refused, as they have no loaded effect to play.
  if (!clip || clip->streamed || m_channel < 0 || !GetEngine().GetServices().host) return;
  GetEngine().Audio().PlayEffect(m_channel, clip->effect, EffectiveVolume() * volume);
}

void AudioSource::Stop() {
  if (!GetEngine().GetServices().host) return;
  if (m_playingMusic && g_musicOwner == this) {
    GetEngine().Audio().StopMusic();
    // A source that has lost the stream to another skips this branch and stops its own channel
    // instead.
    g_musicOwner = nullptr;
  } else if (m_channel >= 0) {
    GetEngine().Audio().StopChannel(m_channel);
  }
  m_playingMusic = false;
}

bool AudioSource::IsPlaying() const {
  if (!GetEngine().GetServices().host) return false;
  // m_playingMusic stays set after a takeover, so ownership is tested as well.
  if (m_playingMusic) return g_musicOwner == this && GetEngine().Audio().IsMusicPlaying();
  return m_channel >= 0 && GetEngine().Audio().IsChannelPlaying(m_channel);
}

void AudioSource::OnDisable() {
  if (m_playingMusic || m_channel >= 0) Stop();
}

void AudioSource::OnDestroy() {
  // Keeps the shared pointer from outliving the source.
  if (g_musicOwner == this) g_musicOwner = nullptr;
}

}  // namespace engine
