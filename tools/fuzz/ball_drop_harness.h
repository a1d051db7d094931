// The ball-drop profile through load, rebuild and save, for the fuzzer and for the seeded test beside it.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ball_drop/data/game_user.h"
#include "ball_drop/data/init_script.h"
#include "ball_drop/data/storage.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/scene/ball_drop_scene.h"
#include "ball_drop/screens/game_panel.h"
#include "engine/animation/tween_system.h"
#include "engine/audio/audio_library.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "engine/support/ticks.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/preferences.h"

namespace ball_drop::fuzzing {

// A headless engine with the game built and shown once; `seed` seeds its random source.
class HarnessWorld {
 public:
  explicit HarnessWorld(const std::string& assets, std::uint64_t seed = 11) : random(seed) {
    host = platform::MakeHeadlessHost({.audio = false});
    engine::Services services;
    services.host = host.get();
    services.clock = &clock;
    services.preferences = store.get();
    services.random = &random;
    services.assetRoot = assets;
    world = std::make_unique<engine::Engine>(services);
    world->AddSystem<engine::SpriteLibrary>(*world);
    world->AddSystem<engine::AudioLibrary>(*world);
    world->AddSystem<engine::PhysicsSystem>();
    world->AddSystem<engine::TweenSystem>();
    world->RegisterScene({"home",
                          [this](engine::Scene& scene) {
                            engine::Object& camera = scene.CreateObject("Main Camera");
                            camera.SetTag("MainCamera");
                            camera.Add<engine::Camera>();
                            root = &BuildBallDrop(scene, {});
                          },
                          {}});
    world->LoadScene(0);
    Frames(1);
  }
  ~HarnessWorld() { world.reset(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world->FlushCreated();
      clock.Advance(1.0 / 60);
      world->RunFrame(1.0 / 60, {});
    }
  }

  std::unique_ptr<platform::HeadlessHost> host;
  platform::ManualClock clock{engine::ToTicks({2026, 3, 14, 21, 15, 0}).value()};
  std::unique_ptr<platform::PreferenceStore> store = platform::MakeMemoryPreferences();
  engine::Random random;
  std::unique_ptr<engine::Engine> world;
  engine::Ref<engine::Object> root;
};

// Stores text as a profile whose tag is right, loads it, rebuilds its saved game on the field, plays a
// moment, saves it, and checks that what was saved reads back the same.
inline void ExerciseProfile(HarnessWorld& harness, std::string_view text) {
  Storage::WriteConfig(Storage::kUseInfo, text);
  GameUser::Reset();
  GameUser::ReadFromLocal();
  harness.root->SetActive(false);
  harness.root->SetActive(true);  // the play screen lays out a field and rebuilds the saved game
  harness.Frames(2);
  if (GamePanel* panel = GamePanel::instance()) {
    panel->OnTouchStart();
    harness.Frames(3);
    if (panel->field) panel->field->SaveGame();
  }
  GameUser::Save();
  std::string saved = Storage::ReadConfig(Storage::kUseInfo, "");
  GameUser again;
  if (!GameUser::FromJson(saved, again) || again.ToJson() != saved)
    throw std::logic_error("a saved profile does not read back as it was");
  if (harness.world->CaughtErrors() > 0) throw std::logic_error("the engine caught an error");
}

}  // namespace ball_drop::fuzzing
