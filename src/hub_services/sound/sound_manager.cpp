/*
 * Routes effects and music to two audio sources and keeps their mutes in step with the player's
 * switches. Two layers decide a mute, the shared switches and a game's own options while its owner
 * lives, and ApplyMutes combines them. Volume is separate from mute, so soundOff and soundOnn
 * leave both layers as they are.
 */
#include "hub_services/sound/sound_manager.h"

#include <string>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_prefs.h"
#include "platform/log.h"

namespace hub_services {

engine::Ref<SoundManager>& SoundManager::Slot() {
  static engine::Ref<SoundManager> instance;
  return instance;
}

SoundManager* SoundManager::_inter() {
  return Slot().Get();
}

void ClickSound() {
  if (SoundManager* sound = SoundManager::_inter()) sound->ButtonClick();
}

void SoundManager::Playsfx(const engine::AudioClip* clip) {
  if (!clip || !sfxsound) return;
  sfxsound->SetClip(clip);
  sfxsound->SetLoop(false);
  sfxsound->Play();
}

void SoundManager::Playmusic(const engine::AudioClip* clip) {
  if (!clip || !musicsound) return;
  musicsound->SetClip(clip);
  musicsound->SetLoop(true);
  musicsound->Play();
}

void SoundManager::SpinStop() {
  if (sfxsound) sfxsound->Stop();
}

void SoundManager::StopPlay() {
  if (musicsound) musicsound->Stop();
}

void SoundManager::soundOff() {
  if (musicsound) musicsound->SetVolume(0);
}

void SoundManager::soundOnn() {
  if (!musicsound) return;
  musicsound->SetVolume(1);
  if (musicsound->Clip()) musicsound->Play();
}

void SoundManager::SetMusicMuted(bool muted) {
  m_musicSwitchOff = muted;
  ApplyMutes();
}

void SoundManager::SetSfxMuted(bool muted) {
  m_sfxSwitchOff = muted;
  ApplyMutes();
}

void SoundManager::SetGameSwitches(engine::Object& owner, bool musicOn, bool sfxOn) {
  // A later call replaces the earlier owner and its options; there is no stack of games to fall
  // back to.
  m_gameOwner = owner;
  m_gameSwitchesHeld = true;
  m_gameMusicOn = musicOn;
  m_gameSfxOn = sfxOn;
  ApplyMutes();
}

void SoundManager::ApplyMutes() {
  const bool game = m_gameSwitchesHeld && m_gameOwner;
  // With the shared switch on and the game's option off this gives false || (true && true), so
  // muted. With the shared switch off the first term decides alone, and no game option can unmute.
  if (musicsound) musicsound->SetMute(m_musicSwitchOff || (game && !m_gameMusicOn));
  if (sfxsound) sfxsound->SetMute(m_sfxSwitchOff || (game && !m_gameSfxOn));
}

void SoundManager::OnUpdate() {
  // The game that laid its options over the switches has gone: the next screen hears the shared ones.
  if (m_gameSwitchesHeld && !m_gameOwner) {
    // Clearing the flag makes this run once for a departed owner instead of every frame.
    m_gameSwitchesHeld = false;
    ApplyMutes();
  }
}

void SoundManager::OnStart() {
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  record.Load();
  platform::LogDebug(engine::Format("music value is::{0}", record.Music()));
  {
    ProtectedPrefs::Using own(GetEngine().GetServices().preferences);
    platform::LogDebug(engine::Format("sound value is::{0}", ProtectedPrefs::GetInt("NEW_SFX", 1)));
  }
  // The mutes are set before the check for an earlier instance, so a second one's sources follow
  // the stored switches too.
  SetMusicMuted(record.Music() == 0);
  SetSfxMuted(record.SFX() == 0);
  if (Slot()) return;  // a second "Init" keeps its copy in its own scene, unregistered
  Slot() = engine::Ref<SoundManager>(*this);
  GetEngine().KeepAcrossLoads(GetObject());
  if (!deferredClips.empty()) StartRoutine(LoadDeferredClips());
}

engine::Routine SoundManager::LoadDeferredClips() {
  co_await engine::RealSeconds(0.3f);  // past the first frames of the home screen
  // The loop holds a reference into deferredClips across each wait, so the list must not be
  // changed until the routine clears it.
  for (const DeferredClip& clip : deferredClips) {
    if (auto* library = GetEngine().GetSystem<engine::AudioLibrary>()) *clip.field = library->Get(clip.path);
    co_await engine::NextFrame();
  }
  deferredClips.clear();
}

void sciptforsound::OnEnable() {
  if (SoundManager* sound = SoundManager::_inter()) sound->soundOff();
}

void sciptforsound::OnDisable() {
  if (SoundManager* sound = SoundManager::_inter()) sound->soundOnn();
}

}  // namespace hub_services
