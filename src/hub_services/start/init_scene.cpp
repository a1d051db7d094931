// The start-up scene: what must exist before any screen plays a sound or shows an ad.
#include <string>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/settings.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/start/init_controller.h"

namespace hub_services {
namespace {

void BuildSoundService(engine::Scene& scene) {
  engine::Object& object = scene.CreateObject("SoundManager");
  auto& sound = object.Add<SoundManager>();
  sound.sfxsound = &object.Add<engine::AudioSource>();
  auto& music = object.Add<engine::AudioSource>();
  music.SetLoop(true);
  sound.musicsound = &music;
  engine::AudioLibrary* clips = scene.GetEngine().GetSystem<engine::AudioLibrary>();
  if (!clips) return;
  auto clip = [clips](const char* path) { return clips->Get(path); };
  sound.BtnSound = clip("sound/hub/btn_sound");
  sound.Spinweel = clip("sound/hub/spinweel");
  sound.Gameover = clip("sound/hub/gameover");
  sound.food = clip("sound/snake_blocks/food");
  sound.block = clip("sound/snake_blocks/block");
  sound.diamond = clip("sound/snake_blocks/diamond");
  sound.bombSound = clip("sound/snake_blocks/bomb_sound");
  sound.bounceAudio = clip("sound/ball_shooter/bounce_audio");
  sound.brickHitAudio = clip("sound/ball_shooter/brick_hit_audio");
  sound.coinAudio = clip("sound/ball_shooter/coin_audio");
  sound.laserAudio = clip("sound/ball_shooter/laser_audio");
  sound.plusOneAudio = clip("sound/ball_shooter/plus_one_audio");
  sound.playSound = clip("music/snake_blocks_play");
  sound.Bg = sound.playSound;  // the power-up's end goes back to the game's own tune
  sound.speedPowerSound = clip("music/snake_blocks_speed");
  sound.ballsback = clip("music/ball_shooter");
}

void BuildAdsService(engine::Scene& scene) {
  engine::Object& object = scene.CreateObject("AdsController");
  auto& ads = object.Add<AdsController>();
  std::string error;
  std::optional<Settings> settings =
      Settings::Load(scene.GetEngine().GetServices().assetRoot + "/settings.json", error);
  if (!settings) return;
  auto unit = [&](const char* key) { return settings->Text("ads", key).value_or(""); };
  ads.appId = unit("appId");
  ads.banneradUnitId = unit("banneradUnitId");
  ads.interstitialadUnitId = unit("interstitialadUnitId");
  ads.rewardadUnitId = unit("rewardadUnitId");
  ads.appopenUnitId = unit("appopenUnitId");
}

}  // namespace

void BuildInitScene(engine::Scene& scene) {
  scene.CreateObject("InitController").Add<InitController>();
  BuildSoundService(scene);
  BuildAdsService(scene);
}

}  // namespace hub_services
