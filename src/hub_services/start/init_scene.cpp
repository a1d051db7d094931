// The start-up scene: what must exist before any screen plays a sound or shows an ad.
#include <string>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/meta/ball_skins.h"
#include "hub_services/settings.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/start/init_controller.h"

namespace hub_services {
namespace {

// The sources sit on the service's own object, so keeping that object across loads keeps them with
// it. The sources and deferredClips must be set before SoundManager::OnStart runs, since it
// applies the mutes and checks the list for entries just once.
void BuildSoundService(engine::Scene& scene) {
  engine::Object& object = scene.CreateObject("SoundManager");
  auto& sound = object.Add<SoundManager>();
  sound.sfxsound = &object.Add<engine::AudioSource>();
  auto& music = object.Add<engine::AudioSource>();
  music.SetLoop(true);
  sound.musicsound = &music;
  engine::AudioLibrary* clips = scene.GetEngine().GetSystem<engine::AudioLibrary>();
  // Without a library the service and its sources still exist; the clips stay null, and Playsfx
  // and Playmusic return at once on a null clip.
  if (!clips) return;
  // The click now; the rest after the home screen is up.
  sound.BtnSound = clips->Get("sound/hub/btn_sound");
  // Music is fetched here and not deferred: Playmusic drops a request whose clip is null and does
  // not retry it, so a looping tune asked for too early would stay silent.
  sound.playSound = clips->Get("music/snake_blocks_play");
  sound.Bg = sound.playSound;  // the power-up's end goes back to the game's own tune
  sound.speedPowerSound = clips->Get("music/snake_blocks_speed");
  sound.ballsback = clips->Get("music/ball_shooter");
  // Each entry points at a field of this component, which must stay in place until loading ends.
  // List order is load order, one entry a frame, so plusOneAudio comes ten frames after Gameover.
  sound.deferredClips = {{&sound.Gameover, "sound/hub/gameover"},
                         {&sound.Spinweel, "sound/hub/spinweel"},
                         {&sound.food, "sound/snake_blocks/food"},
                         {&sound.block, "sound/snake_blocks/block"},
                         {&sound.diamond, "sound/snake_blocks/diamond"},
                         {&sound.bombSound, "sound/snake_blocks/bomb_sound"},
                         {&sound.bounceAudio, "sound/ball_shooter/bounce_audio"},
                         {&sound.brickHitAudio, "sound/ball_shooter/brick_hit_audio"},
                         {&sound.coinAudio, "sound/ball_shooter/coin_audio"},
                         {&sound.laserAudio, "sound/ball_shooter/laser_audio"},
                         {&sound.plusOneAudio, "sound/ball_shooter/plus_one_audio"}};
}

void BuildAdsService(engine::Scene& scene) {
  engine::Object& object = scene.CreateObject("AdsController");
  auto& ads = object.Add<AdsController>();
  std::string error;
  const Settings* settings = Settings::OfRun(scene.GetEngine(), error);
  if (!settings) return;
  // A missing key gives an empty string, so one absent id does not stop the others from being
  // read.
  auto unit = [&](const char* key) { return settings->Text("ads", key).value_or(""); };
  ads.appId = unit("appId");
  ads.banneradUnitId = unit("banneradUnitId");
  ads.interstitialadUnitId = unit("interstitialadUnitId");
  ads.rewardadUnitId = unit("rewardadUnitId");
  ads.appopenUnitId = unit("appopenUnitId");
}

}  // namespace

void BuildInitScene(engine::Scene& scene) {
  // The controller's OnCreate binds the protected store, and SoundManager::OnStart reads an entry
  // through ProtectedPrefs.
  scene.CreateObject("InitController").Add<InitController>();
  BuildSoundService(scene);
  BuildAdsService(scene);
  BuildBallSkins(scene.CreateObject("SetBakk"));
}

}  // namespace hub_services
