#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/support/ticks.h"
#include "engine/ui/text_setter.h"
#include "engine/ui/ui_system.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_fixture.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/stand_ins.h"

namespace hub_services::testing {

// Text a character half its size wide, so layouts do not depend on the machine's fonts.
class StubText final : public engine::TextSetter {
 public:
  platform::TextMetrics Measure(const platform::TextRequest& request) override {
    platform::TextMetrics metrics;
    metrics.width = static_cast<float>(request.utf8.size()) * request.pixelSize / 2;
    metrics.height = request.pixelSize * 1.25f;
    metrics.lines = 1;
    return metrics;
  }
  platform::Image Render(const platform::TextRequest&) override { return {}; }
};

// Ads whose every step the test takes: a kind loads when asked (if it has a unit and ads are on), and a
// shown ad waits until the test ends it.
class FakeAds final : public platform::Ads {
 public:
  void SetUnits(std::map<platform::AdKind, std::string> units) override { m_units = std::move(units); }
  void SetPolicy(platform::AdPolicy) override {}
  void SetEvents(platform::AdEvents reported) override { events = std::move(reported); }
  void SetBannerSize(platform::SizeI size) override { bannerSize = size; }
  void Load(platform::AdKind kind) override {
    ++loads[kind];
    if (available && m_units.count(kind)) m_loaded.insert(kind);
  }
  bool IsLoaded(platform::AdKind kind) const override { return m_loaded.count(kind) > 0; }
  bool Show(platform::AdKind kind, std::function<void(platform::AdOutcome)> done) override {
    if (!IsLoaded(kind)) return false;
    m_loaded.erase(kind);
    m_done = std::move(done);
    showing = kind;
    return true;
  }
  void ShowBanner(bool) override { banner = true; }
  void HideBanner() override { banner = false; }
  bool IsShowingFullScreen() const override { return static_cast<bool>(m_done); }
  void Update(double, bool, platform::Vec2) override {}
  void DrawOverlay(platform::Renderer&) override {}
  // Ends the ad on screen as the player did.
  void End(platform::AdOutcome outcome) {
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) done(outcome);
  }

  bool available = true;
  bool banner = false;
  platform::AdKind showing = platform::AdKind::Banner;
  std::map<platform::AdKind, int> loads;
  platform::AdEvents events;  // what the service listens to, for a test to report through
  platform::SizeI bannerSize;

 private:
  std::map<platform::AdKind, std::string> m_units;
  std::set<platform::AdKind> m_loaded;
  std::function<void(platform::AdOutcome)> m_done;
};

// An engine on a silent headless host, over a memory store with the protected layer bound, with the
// interface, the clips and a clock that moves with the frames.
class HubWorld : public ProtectedStore {
 protected:
  HubWorld() {
    host = platform::MakeHeadlessHost({.audio = false});
    engine::Services services;
    services.host = host.get();
    services.clock = &clock;
    services.preferences = store.get();
    services.ads = &ads;
    services.random = &random;
    if (const char* assets = std::getenv("PENTACADE_ASSETS")) services.assetRoot = assets;
    world = std::make_unique<engine::Engine>(services);
    world->AddSystem<engine::SpriteLibrary>(*world);
    world->AddSystem<engine::AudioLibrary>(*world);
    world->AddSystem<engine::UiSystem>(*world, std::make_unique<StubText>());
  }
  ~HubWorld() override { world.reset(); }

  engine::Engine& Engine() { return *world; }
  void Frames(int count, const std::vector<platform::InputEvent>& first = {}) {
    for (int i = 0; i < count; ++i) {
      world->FlushCreated();  // what the test made runs its hooks, as after any callback
      clock.Advance(1.0 / 60);
      world->RunFrame(1.0 / 60, i == 0 ? first : std::vector<platform::InputEvent>{});
    }
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }
  void BackKey() { Frames(1, {{platform::InputEvent::Kind::BackKey, 0, 0, 0}}); }
  void Press() { Frames(1, {{platform::InputEvent::Kind::PointerDown, 10, 10, 0}}); }
  PlayerDataManager& Record() { return PlayerDataManager::inter(*world); }
  // Registers scenes that hold only the main camera: the places a test's game leaves for and never plays.
  void RegisterCameraOnlyScenes(std::initializer_list<const char*> names) {
    for (const char* name : names)
      world->RegisterScene({name,
                            [](engine::Scene& scene) {
                              engine::Object& camera = scene.CreateObject("Main Camera");
                              camera.SetTag("MainCamera");
                              camera.Add<engine::Camera>();
                            },
                            {}});
  }

  // The services the start-up scene makes, on objects of the active scene.
  SoundManager& StartSound() {
    engine::Object& object = world->CreateObject("SoundManager");
    auto& sound = object.Add<SoundManager>();
    sound.sfxsound = &object.Add<engine::AudioSource>();
    sound.musicsound = &object.Add<engine::AudioSource>();
    auto* clips = world->GetSystem<engine::AudioLibrary>();
    sound.BtnSound = clips->Get("sound/hub/btn_sound");
    sound.Gameover = clips->Get("sound/hub/gameover");
    sound.food = clips->Get("sound/snake_blocks/food");
    sound.playSound = sound.Bg = clips->Get("music/snake_blocks_play");
    sound.speedPowerSound = clips->Get("music/snake_blocks_speed");
    Frames(1);
    return sound;
  }
  AdsController& StartAds(bool interstitialUnit = true) {
    auto& service = world->CreateObject("AdsController").Add<AdsController>();
    service.rewardadUnitId = "rewarded";
    if (interstitialUnit) service.interstitialadUnitId = "interstitial";
    Frames(1);
    return service;
  }
  // Opens the first scene in a window of that size and starts what the start-up scene would: the sound, and
  // ads with no interstitial unit, so that every way on goes at once.
  void OpenFirstScene(platform::SizeI window) {
    host->Resize(window);
    Engine().LoadScene(0);
    Frames(1);
    StartSound();
    StartAds(false);
  }
  std::string Playing(int channel) { return host->Sound().PlayingOn(channel); }

  std::unique_ptr<platform::HeadlessHost> host;
  platform::ManualClock clock{engine::ToTicks({2026, 3, 14, 21, 15, 0}).value()};
  FakeAds ads;
  std::unique_ptr<engine::Engine> world;
};

}  // namespace hub_services::testing
