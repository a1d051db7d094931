// A frame of the ball-drop game with 60 balls in flight at time scale 5, drawing aside: the field's rules,
// its pieces, its chute and lanes, and the solver under them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "../fuzz/ball_drop_harness.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/field/top_widget.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/pass_panel.h"

namespace {

class Game {
 public:
  Game() : harness(PENTACADE_BENCH_ASSETS, 7) {
    harness.root->SetActive(true);
    Frame();
    Panel().OnTouchStart();
    Fill();
  }

  ball_drop::GamePanel& Panel() { return *ball_drop::GamePanel::instance(); }
  ball_drop::GameSingle& Field() { return *Panel().field; }
  void Frame() { harness.Frames(1); }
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
      float x = static_cast<float>(harness.random.Range(-300, 300)) / 100.0f;
      field.StartTouch({x, -4});
      field.EndTouch({x, -4});
      Panel().OnFast();
    }
    if (field.topWidget->isShot && harness.world->TimeScale() != 5) Panel().OnFast();
  }
  // Whether a volley of about 60 is being fired, its balls streaming out of the chute, bouncing among the
  // blocks, walking the lanes and piling in the cage.
  bool InFlight() {
    ball_drop::GameSingle& field = Field();
    return field.topWidget->isShot && field.controlBalls >= 55 && harness.world->TimeScale() == 5;
  }

  ball_drop::fuzzing::HarnessWorld harness;
};

void SixtyBallsAtTimeScale5(benchmark::State& state) {
  Game game;
  std::vector<double> frames;
  for ([[maybe_unused]] auto _ : state) {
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
