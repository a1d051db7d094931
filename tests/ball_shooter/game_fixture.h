#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/flow/gui_manager.h"
#include "ball_shooter/scene/ball_shooter_scene.h"
#include "ball_shooter/shooting/balls_container.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/protected_fixture.h"

namespace ball_shooter::testing {

// The game in an engine with no host: frames of 1/30 s, input in reference pixels (720 x 1280, y down).
class Game : public hub_services::testing::ProtectedStore {
 protected:
  explicit Game(std::uint64_t seed = 1) : dice(seed) {
    services.random = &dice;
    services.preferences = store.get();
    engine = std::make_unique<engine::Engine>(services);
    engine->AddSystem<engine::PhysicsSystem>();
    for (const char* name : {"Init", "home", "Game"})
      engine->RegisterScene({name, [](engine::Scene&) {}, {}});
    engine->RegisterScene({kSceneName, [](engine::Scene& scene) { BuildBallShooterScene(scene); }, {}});
    hub_services::PlayerDataManager::inter(*engine);
  }
  ~Game() override { engine.reset(); }

  // Opens the game and closes its tutorial, as a player would.
  void Open() {
    engine->LoadScene(3);
    Frames(2);
    if (GUIManager* gui = GUIManager::instance()) gui->HideTutorialGUI();
    Frames(1);
  }
  void Frames(int count, std::vector<platform::InputEvent> first = {}) {
    for (int i = 0; i < count; ++i) {
      engine->RunFrame(1.0 / 30, first);
      first.clear();
    }
  }
  void Pointer(platform::InputEvent::Kind kind, float x, float y) { Frames(1, {{.kind = kind, .x = x, .y = y}}); }
  // Drags down from the middle of the screen, dx sideways, and lets go: one volley.
  void Aim(float dx, float down = 260) {
    using Kind = platform::InputEvent::Kind;
    Pointer(Kind::PointerDown, 360, 700);
    Pointer(Kind::PointerMove, 360 + dx, 700 + down);
    Pointer(Kind::PointerMove, 360 + dx, 700 + down);
    Pointer(Kind::PointerUp, 360 + dx, 700 + down);
  }
  // Runs frames until the volley has been fired and every ball is back, or the game left play; false after
  // seconds of game time.
  bool FinishTurn(double seconds = 300) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      if (!Playing() || (!ShootHandler::instance()->isShooting && !BallsInFlight())) return true;
      Frames(1);
    }
    return false;
  }
  bool Playing() const { return GameManager::instance()->gameState == GameState::game; }
  hub_services::PlayerDataManager& Record() { return hub_services::PlayerDataManager::inter(*engine); }

  engine::Random dice;
  engine::Services services;
  std::unique_ptr<engine::Engine> engine;
};

}  // namespace ball_shooter::testing
