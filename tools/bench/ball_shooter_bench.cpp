// What a frame of the ball shooter costs with a full field and a volley in flight, drawing aside: the
// rules, the turn loop and the physics steps of one 1/30 s frame, beside the same field with no ball.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/scene/ball_shooter_scene.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/balls_container.h"
#include "ball_shooter/shooting/pointer.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_prefs.h"
#include "platform/preferences.h"

namespace {

using namespace ball_shooter;

// A field of eight rows of sturdy bricks under the launcher, in an engine with no host.
class Field {
 public:
  Field() {
    hub_services::ProtectedPrefs::Bind(*m_store, {"Ab1", "c2D", "e3", "rkey_ent"}, m_random);
    m_services.random = &m_random;
    m_engine = std::make_unique<engine::Engine>(m_services);
    m_engine->AddSystem<engine::PhysicsSystem>();
    for (const char* name : {"Init", "home", "Game"})
      m_engine->RegisterScene({name, [](engine::Scene&) {}, {}});
    m_engine->RegisterScene({kSceneName, [](engine::Scene& scene) { BuildField(scene); }, {}});
    hub_services::PlayerDataManager::inter(*m_engine);
    m_engine->LoadScene(3);
    Frames(2);
    ScoreHandler::instance()->score = 500;
    RowsGenerator& generator = *RowsGenerator::instance();
    const float step = generator.brickSideSize() + generator.spaceBetweenEachBrick;
    for (int i = 1; i <= 7; ++i) {
      Row& row = generator.GenerateRow();
      row.PlaceAt(row.GetTransform().Position() - engine::Vec2{0, step * static_cast<float>(i)});
      RowsManager::instance()->rows.emplace_back(row);
    }
    Frames(2);
  }
  ~Field() {
    m_engine.reset();
    hub_services::ProtectedPrefs::Unbind();
  }
  // Fires balls until count are in flight, as a volley does, each in a direction of its own.
  void TopUp(int count) {
    ShootHandler::instance()->isShooting = true;  // balls that come back fly home, as during a volley
    engine::Object& container = BallsContainer::instance()->GetObject();
    const engine::Vec2 at = Pointer::instance()->GetTransform().Position();
    while (BallsContainer::instance()->childCount() < count) {
      engine::Object& ball = Prefabs::instance()->Instantiate("Ball", &container);
      ball.GetTransform().SetPosition(at);
      ball.Get<Ball>()->Shoot(Pointer::DirectionOf(m_random.Range(-75.0f, 75.0f)));
    }
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i)
      m_engine->RunFrame(1.0 / 30, {});
  }

 private:
  std::unique_ptr<platform::PreferenceStore> m_store = platform::MakeMemoryPreferences();
  engine::Random m_random{7};
  engine::Services m_services;
  std::unique_ptr<engine::Engine> m_engine;
};

void Percentiles(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<size_t>(q * static_cast<double>(ms.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

// One frame with balls in flight, kept at that number between frames.
void BM_FrameWithBalls(benchmark::State& state) {
  Field field;
  const int balls = static_cast<int>(state.range(0));
  std::vector<double> ms;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    if (balls > 0) field.TopUp(balls);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    field.Frames(1);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  Percentiles(state, ms);
}
BENCHMARK(BM_FrameWithBalls)->Arg(0)->Arg(200)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
