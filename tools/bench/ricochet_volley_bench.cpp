// What a frame of a Ricochet volley costs, drawing aside: the round, the launcher and the swept balls of
// one 1/60 s frame at double speed, with the board full of bricks that do not break, for 100 and for 300
// balls in flight. Also the objects the scene holds after 5 and after 50 rounds of the same stage, which
// must not grow: balls, cells and effects come back to their pools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "headless_round.h"
#include "ricochet/round/ball.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/launcher.h"

namespace {

using Ricochet::Ball;
using Ricochet::Launcher;
using Ricochet::LevelBot::HeadlessRound;

std::string Assets() {
  const char* root = std::getenv("PENTACADE_ASSETS");
  return root ? root : "assets";
}

// Seven full rows above four empty ones; no brick ever breaks, so the volley keeps its balls.
std::string FullBoard(int balls) {
  std::string text = "mode stage\nlevel 1\nballs " + std::to_string(balls) + "\nrows\n";
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 9; ++column)
      text += column ? " 1:900000" : "1:900000";
    text += "\n";
  }
  text += ". . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n. . . . . . . . .\n";
  return text;
}

size_t CountObjects(const engine::Object& object) {
  size_t count = 1;
  for (const auto& child : object.Children())
    count += CountObjects(*child);
  return count;
}
size_t CountObjects(engine::Engine& engine) {
  size_t count = 0;
  for (const auto& root : engine.ActiveScene().Roots())
    count += CountObjects(*root);
  return count;
}

// The processor time of this thread: on a shared machine, time spent waiting for a core is not the frame's.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Percentiles(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

// Frames of a volley at double speed once all its balls are in flight, in processor time. The balls are given endless
// bottom bounces, so that none drops before the last has left and every measured frame carries all of them.
void BM_VolleyFrame(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  HeadlessRound round(Assets());
  std::vector<double> ms;
  for ([[maybe_unused]] auto _ : state) {
    round.Prepare(FullBoard(balls), 7);
    Launcher& launcher = *round.Board().m_launcher;
    for (int frame = 0; frame < 600 && !launcher.IsState(Launcher::STATE_STANDBY); ++frame)
      round.Frames(1);
    launcher.SetState(Launcher::STATE_AIMING);
    launcher.SetAngle(25);
    launcher.SetState(Launcher::STATE_LAUNCHING);
    launcher.SpeedUp();
    auto keepFlying = [&] {
      for (const auto& ref : launcher.ActiveBalls())
        if (Ball* ball = ref.Get(); ball && ball->CurAbility != Ball::Ability::Reflect)
          ball->SetAbility(Ball::Ability::Reflect, 1 << 20);
    };
    for (int frame = 0; frame < 60 * 60 && launcher.FiredCount() < balls; ++frame) {
      keepFlying();
      round.Frames(1);
    }
    for (int frame = 0; frame < 600; ++frame) {
      keepFlying();
      const double start = ThreadMilliseconds();
      round.Frames(1);
      ms.push_back(ThreadMilliseconds() - start);
    }
    state.counters["balls_in_flight"] = launcher.FiredCount() - launcher.RecoveredBallCount();
    round.Board().Clear();
    round.Frames(2);
  }
  Percentiles(state, ms);
}
BENCHMARK(BM_VolleyFrame)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The scene's objects, pooled ones counted, after 5 and after 50 rounds of the first stage.
void BM_RoundsLeaveNoObjects(benchmark::State& state) {
  HeadlessRound round(Assets());
  std::string stage = ReadFile(Assets() + "/ricochet/levels/stage/level_0000001.txt");
  size_t afterFive = 0, afterFifty = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (int played = 1; played <= 50; ++played) {
      round.Run(stage, {.seed = 1, .jitter = 8});
      if (played == 5) afterFive = CountObjects(round.Engine());
    }
    afterFifty = CountObjects(round.Engine());
  }
  state.counters["objects_after_5"] = static_cast<double>(afterFive);
  state.counters["objects_after_50"] = static_cast<double>(afterFifty);
  state.counters["errors"] = round.Errors();
}
BENCHMARK(BM_RoundsLeaveNoObjects)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
