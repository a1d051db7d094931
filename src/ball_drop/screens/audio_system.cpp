/*
 * Keeps a stored on/off switch for effects and turns each accepted request into a child object
 * that lives as long as its clip. The static functions reach the live component through Slot,
 * which OnCreate fills, so requests made earlier are dropped. The sfxs list holds the running
 * effects for pausing and resuming, and an effect leaves it when its time is up.
 */
#include "ball_drop/screens/audio_system.h"

#include <algorithm>

#include "ball_drop/data/storage.h"
#include "engine/audio/audio_library.h"
#include "engine/scene/engine.h"
#include "hub_services/sound/sound_manager.h"

namespace ball_drop {
namespace {

engine::Ref<AudioSystem>& Slot() {
  static engine::Ref<AudioSystem> live;
  return live;
}

}  // namespace

bool AudioSystem::isSound = true;

AudioSystem* AudioSystem::instance() {
  return Slot().Get();
}

void AudioSystem::Init() {
  // Only the exact text "true" switches sound on.
  isSound = Storage::ReadConfig(Storage::kSound, "true") == "true";
}

void AudioSystem::OnCreate() {
  Slot() = engine::Ref<AudioSystem>(*this);
}

void AudioSystem::SwitchSound(bool open) {
  isSound = open;
  Storage::WriteConfig(Storage::kSound, open ? "true" : "false");
}

void AudioSystem::PlayOneShotEffect(const std::string& sound) {
  AudioSystem* audio = instance();
  // An unknown name or a null clip is ignored too, just below.
  if (!isSound || !audio) return;
  auto found = audio->allMusic.find(sound);
  if (found == audio->allMusic.end() || !found->second) return;
  engine::Object& effect = audio->GetObject().CreateChild(sound);
  auto& control = effect.Add<sfxCtrl>();
  control.sfx = found->second;
  control.owner = engine::Ref<AudioSystem>(*audio);
  audio->sfxs.emplace_back(effect);
}

void AudioSystem::RemoveEffect(engine::Object& object) {
  std::erase(sfxs, engine::Ref<engine::Object>(object));
}

void AudioSystem::PauseSound() {
  if (!isSound || !instance()) return;
  for (auto& object : instance()->sfxs)
    if (object)
      if (auto* control = object->Get<sfxCtrl>()) control->PauseSfx();
}

void AudioSystem::ResumeSound() {
  if (!isSound || !instance()) return;
  for (auto& object : instance()->sfxs)
    if (object)
      if (auto* control = object->Get<sfxCtrl>()) control->ResumeSfx();
}

void sfxCtrl::OnEnable() {
  if (!sfx) {
    GetObject().Destroy();
    return;
  }
  totalTime = sfx->seconds;
  if (auto* sound = hub_services::SoundManager::_inter()) sound->Playsfx(sfx);
}

void sfxCtrl::OnUpdate() {
  if (isPause) return;
  // Unscaled time keeps the count running when game time is slowed or stopped; only isPause holds
  // it. A 0.5 s clip with 0.2 s frames ends on the third update, at 0.6.
  curTime += GetEngine().GetTime().unscaledDeltaTime;
  if (curTime < totalTime) return;
  // Leaves the list before being destroyed; the owner may already be gone.
  if (owner) owner->RemoveEffect(GetObject());
  GetObject().Destroy();
}

}  // namespace ball_drop
