// A frame of the ball-drop game with 60 balls in flight at time scale 5, drawing aside: the field's rules,
// its pieces, its chute and lanes, and the solver under them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "ball_drop/field/game_single.h"
#include "ball_drop/field/top_widget.h"
#include "ball_drop/scene/ball_drop_scene.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/pass_panel.h"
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

namespace {

class Game {
 public:
  Game() {
    host = platform::MakeHeadlessHost({.audio = false});
    engine::Services services;
    services.host = host.get();
    services.clock = &clock;
    services.preferences = store.get();
    services.random = &random;
    services.assetRoot = PENTACADE_BENCH_ASSETS;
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
                            root = &ball_drop::BuildBallDrop(scene, {});
                          },
                          {}});
    world->LoadScene(0);
    Frame();
    root->SetActive(true);
    Frame();
    Panel().OnTouchStart();
    Fill();
  }
  ~Game() { world.reset(); }

  ball_drop::GamePanel& Panel() { return *ball_drop::GamePanel::instance(); }
  ball_drop::GameSingle& Field() { return *Panel().field; }
  void Frame() {
    world->FlushCreated();
    clock.Advance(1.0 / 60);
    world->RunFrame(1.0 / 60, {});
  }
  // Tops the field up to 60 balls.
  void Fill() {
    if (Field().controlBalls < 60) Field().ForceAddDot(60 - Field().controlBalls, 0);
  }
  // Keeps a volley of 60 in flight at time scale 5: fires whenever aiming is free, starts again at a game over.
  void Steer() {
    ball_drop::GameSingle& field = Field();
    if (auto* result = ball_drop::PassPanel::instance(); result && result->GetObject().ActiveSelf()) {
      if (!result->isEnd) result->OnGoOn();
      return;
    }
    if (field.status == ball_drop::Game::PLAYSTATUS::NONE && Panel().guideGo->ActiveSelf()) {
      Panel().OnTouchStart();
      Fill();
    }
    if (!field.lockTouch && !field.topWidget->isShot && field.status == ball_drop::Game::PLAYSTATUS::RUN) {
      Fill();
      float x = static_cast<float>(random.Range(-300, 300)) / 100.0f;
      field.StartTouch({x, -4});
      field.EndTouch({x, -4});
      Panel().OnFast();
    }
    if (field.topWidget->isShot && world->TimeScale() != 5) Panel().OnFast();
  }
  // Whether a volley of about 60 is being fired, its balls streaming out of the chute, bouncing among the
  // blocks, walking the lanes and piling in the cage.
  bool InFlight() {
    ball_drop::GameSingle& field = Field();
    return field.topWidget->isShot && field.controlBalls >= 55 && world->TimeScale() == 5;
  }

  std::unique_ptr<platform::HeadlessHost> host;
  platform::ManualClock clock{*engine::ToTicks({2026, 3, 14, 21, 15, 0})};
  std::unique_ptr<platform::PreferenceStore> store = platform::MakeMemoryPreferences();
  engine::Random random{7};
  std::unique_ptr<engine::Engine> world;
  engine::Ref<engine::Object> root;
};

void SixtyBallsAtTimeScale5(benchmark::State& state) {
  Game game;
  std::vector<double> frames;
  for (auto _ : state) {
    // Only frames with the volley in the air count; the others run untimed.
    do {
      state.PauseTiming();
      game.Steer();
      if (game.InFlight()) break;
      game.Frame();
      state.ResumeTiming();
    } while (true);
    state.ResumeTiming();
    auto start = std::chrono::steady_clock::now();
    game.Frame();
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  auto at = [&](double share) {
    return frames[std::min(frames.size() - 1, static_cast<size_t>(share * static_cast<double>(frames.size())))];
  };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = frames.back();
  state.counters["balls"] = game.Field().controlBalls;
}
BENCHMARK(SixtyBallsAtTimeScale5)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
