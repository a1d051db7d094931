// Until the shared sound service is in the scene, the game plays its clips on a source of its own, with the
// shared record's switches applied; the calls stay the service's, so switching to it changes this file only.
#include "ball_shooter/core/sound.h"

#include <string_view>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "hub_services/player_data_manager.h"

namespace ball_shooter::sound {
namespace {

struct Sources {
  engine::Ref<engine::AudioSource> effects;
  engine::Ref<engine::AudioSource> music;
};

Sources& Live(engine::Engine& engine) {
  static Sources sources;
  if (!sources.effects) {
    engine::Object& object = engine.CreateObject("BallShooterSound");
    sources.effects = object.Add<engine::AudioSource>();
    sources.music = object.Add<engine::AudioSource>();
  }
  return sources;
}

bool Switch(int hub_services::PlayerRecord::*field) {
  const hub_services::PlayerDataManager* record = hub_services::PlayerDataManager::Instance();
  return !record || record->fields.*field == 1;
}

void Effect(engine::Engine& engine, std::string_view clip) {
  auto* library = engine.GetSystem<engine::AudioLibrary>();
  if (!library || !Switch(&hub_services::PlayerRecord::SFX)) return;
  engine::AudioSource& source = *Live(engine).effects;
  source.SetClip(library->Get(clip));
  source.SetLoop(false);
  source.Play();
}

}  // namespace

void ButtonClick(engine::Engine& engine) {
  Effect(engine, "sound/hub/btn_sound");
}
void GameOver(engine::Engine& engine) {
  Effect(engine, "sound/hub/gameover");
}
void PlayBounceAudio(engine::Engine& engine) {
  Effect(engine, "sound/ball_shooter/bounce_audio");
}
void PlayBrickHitAudio(engine::Engine& engine) {
  Effect(engine, "sound/ball_shooter/brick_hit_audio");
}
void PlayCoinAudio(engine::Engine& engine) {
  Effect(engine, "sound/ball_shooter/coin_audio");
}
void PlayLaserAudio(engine::Engine& engine) {
  Effect(engine, "sound/ball_shooter/laser_audio");
}
void PlayPlusOneAudio(engine::Engine& engine) {
  Effect(engine, "sound/ball_shooter/plus_one_audio");
}

void PlayBallsBg(engine::Engine& engine) {
  auto* library = engine.GetSystem<engine::AudioLibrary>();
  if (!library) return;
  engine::AudioSource& source = *Live(engine).music;
  source.SetClip(library->Get("music/ball_shooter"));
  source.SetLoop(true);
  source.SetMute(!Switch(&hub_services::PlayerRecord::Music));
  source.Play();
}

}  // namespace ball_shooter::sound
