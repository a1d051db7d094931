#include "ricochet/round/sfx.h"

#include <filesystem>
#include <string>

#include "engine/audio/audio_library.h"
#include "engine/resources/resources.h"
#include "engine/scene/engine.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/sound/switches.h"
#include "platform/audio.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ricochet/data/options.h"

namespace Ricochet {

const engine::AudioClip* FindSfx(engine::Engine& engine, std::string_view path) {
  auto* library = engine.GetSystem<engine::AudioLibrary>();
  if (!library) return nullptr;
  const std::string root = engine.GetServices().assetRoot;
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::path(root) / (std::string(path) + ".ogg"), error)) {
    // The round plays on without the sound, but a clip the game names and does not ship is worth a line.
    platform::LogWarning("missing sound: " + std::string(path) + ".ogg");
    return nullptr;
  }
  return library->Get(path);
}

void PlaySfx(engine::Engine& engine, const engine::AudioClip* clip) {
  if (!clip || clip->streamed || !engine.GetServices().host) return;
  // The hub's sound service keeps the player's sound switch; a board on its own plays on a channel.
  if (hub_services::SoundManager* sound = hub_services::SoundManager::_inter()) {
    sound->Playsfx(clip);
    return;
  }
  if (!Options::SfxOn()) return;
  static int channel = -1;
  if (channel < 0)
    if (auto* library = engine.GetSystem<engine::AudioLibrary>()) channel = library->TakeChannel();
  if (channel < 0) return;
  engine.Audio().PlayEffect(channel, clip->effect, 1.0f);
}

void VibrateOnHit(engine::Engine& engine) {
  if (!engine.GetServices().host || !engine.GetServices().preferences) return;
  if (hub_services::VibrationOn(engine) && Options::Vibration()) engine.Host().Vibrate(50);
}

void ApplySoundOptions(engine::Object& owner) {
  if (hub_services::SoundManager* sound = hub_services::SoundManager::_inter())
    sound->SetGameSwitches(owner, Options::MusicOn(), Options::SfxOn());
}

}  // namespace Ricochet
