// The one list of scenes, in build-index order.
#include "app/core/application.h"
#include "ball_drop/scene/ball_drop_scene.h"
#include "ball_shooter/scene/ball_shooter_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "grid_snake/grid_snake_scene.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "hub_services/look/palette.h"
#include "hub_services/sound/sound_manager.h"
#include "hub_services/start/init_controller.h"
#include "ricochet/screens/ricochet_scenes.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/scenes/block_break_scene.h"
#include "snake_blocks/scenes/race_menu_scene.h"
#include "snake_blocks/scenes/race_scene.h"
#include "snake_blocks/scenes/row_climb_scene.h"

namespace app {
namespace {

// The ball-drop game plays over the home screen, in the same scene: its root while the home scene lives.
engine::Ref<engine::Object>& BallDrop() {
  // One handle shared by the home scene's builder, which sets it, and the ball-drop card, which
  // reads it. Building the home scene again replaces the old root with the new one.
  static engine::Ref<engine::Object> root;
  return root;
}

// The home screen gives way to the ball-drop game while it is shown, and comes back with fresh balances.
ball_drop::BallDropSeam BallDropSeam(engine::Engine& engine) {
  // The hooks look up the home manager when they run, not when they are made, so each must cope
  // with there being none. The second keeps a reference to the engine, which must therefore
  // outlive the hook.
  return {.onShown =
              [] {
                if (home::HomeManager* home = home::HomeManager::_instance()) home->GetObject().SetActive(false);
              },
          .onLeft =
              [&engine] {
                home::HomeManager* home = home::HomeManager::_instance();
                if (!home) return;
                // Not now: the game may be going with its scene, which must not wake the home screen.
                engine::Ref<home::HomeManager> ref(*home);
                // The Ref is captured by value because the local is gone when the posted step
                // runs. It is tested again there, since the home manager may have been destroyed
                // between the post and the run.
                engine.Post([ref] {
                  if (!ref) return;
                  ref->GetObject().SetActive(true);
                  ref->UpdateCoinData();
                });
              }};
}

// The home manager goes unused; the parameter is there so that the function fits a card's play
// callback.
void PlayBallDrop(home::HomeManager&) {
  hub_services::ClickSound();
  // No scene is loaded: the game already sits in the home scene and only its root is switched on.
  // Hiding the home screen is left to the onShown hook.
  if (BallDrop()) BallDrop()->SetActive(true);
}

// The games on the home screen, in card order. A game adds its card here when it lands.
home::HomeConfig HomeGames() {
  // Built afresh for each home scene. The text a card gives to PlayScene must match a name in
  // RegisterScenes, and it often differs from the card's own name.
  home::HomeConfig config;
  config.version = PENTACADE_VERSION;
  // The timer is a static member, so the reset works with no controller alive.
  config.resetQuestTimer = [] { snake_blocks::GameController::questtimer = 0; };
  config.games.push_back({.name = "Ricochet",
                          .caption = "Ricochet",
                          .subtitle = "Stages and ships",
                          .art = "home/card_ricochet",
                          .accent = hub_services::look::palette::ricochet,
                          .play = [](home::HomeManager& home) { home.PlayScene("Ricochet"); }});
  // This card opens the scene registered as "Game". It also names the record field for its best
  // score; cards that set no best keep the default of that member.
  config.games.push_back({.name = "BlockSnake",
                          .caption = "Block snake",
                          .subtitle = "Break the blocks",
                          .art = "home/card_block_snake",
                          .accent = hub_services::look::palette::snake,
                          .play = [](home::HomeManager& home) { home.PlayScene("Game"); },
                          .best = home::BestScore::Bestscore});
  // The scene name comes from one constant used here and in the registration, so the two cannot
  // drift apart.
  config.games.push_back({.name = "BallShooter",
                          .caption = "Ball shooter",
                          .subtitle = "Aim, shoot, break",
                          .art = "home/card_ball_shooter",
                          .accent = hub_services::look::palette::shooter,
                          .play = [](home::HomeManager& home) { home.PlayScene(ball_shooter::kSceneName); },
                          .best = home::BestScore::Ballshighscore});
  // The one card that does not go through PlayScene; see PlayBallDrop.
  config.games.push_back({.name = "BallDrop",
                          .caption = "Ball drop",
                          .subtitle = "Aim, drop, bounce",
                          .art = "home/card_ball_drop",
                          .accent = hub_services::look::palette::drop,
                          .play = PlayBallDrop});
  config.games.push_back({.name = "ClassicSnake",
                          .caption = "Classic snake",
                          .subtitle = "Eat and grow",
                          .art = "home/card_classic_snake",
                          .accent = hub_services::look::palette::classic,
                          .play = [](home::HomeManager& home) { home.PlayScene("SampleScene"); }});
  // Opens the menu and not a race: the distance, time and tournament scenes are registered below,
  // but no card leads straight to them.
  config.games.push_back({.name = "SnakeRace",
                          .caption = "Snake race",
                          .subtitle = "Beat your rival",
                          .art = "home/card_snake_race",
                          .accent = hub_services::look::palette::race,
                          .play = [](home::HomeManager& home) { home.PlayScene("RaceMenu"); }});
  return config;
}

}  // namespace

// The order of these calls matters: a scene put in the middle shifts the build index of every
// scene after it. The builders are only handed over here, and the lambdas do their work when a
// scene is built.
void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene({"Init", hub_services::BuildInitScene, {}});
  // Two builders fill one scene, the home screen first and then the ball-drop game. The address of
  // the game's root is kept so that its card can show it later.
  engine.RegisterScene({"home",
                        [](engine::Scene& scene) {
                          home::BuildHomeScene(scene, HomeGames());
                          BallDrop() = &ball_drop::BuildBallDrop(scene, BallDropSeam(scene.GetEngine()));
                        },
                        {}});
  engine.RegisterScene({"Game", snake_blocks::BuildBlockBreakScene, {}});
  engine.RegisterScene(
      {ball_shooter::kSceneName, [](engine::Scene& scene) { ball_shooter::BuildBallShooterScene(scene); }, {}});
  engine.RegisterScene({"SampleScene", grid_snake::BuildGridSnakeScene, {}});
  engine.RegisterScene({"SnakeClimb", snake_blocks::BuildRowClimbScene, {}});
  // Three scenes share one race builder and differ only in the options. The empty braces here
  // leave every option at its default, while the next two each switch on one flag.
  engine.RegisterScene({"DistanceRace", [](engine::Scene& scene) { snake_blocks::BuildRaceScene(scene, {}); }, {}});
  engine.RegisterScene(
      {"TimeRace", [](engine::Scene& scene) { snake_blocks::BuildRaceScene(scene, {.timeBased = true}); }, {}});
  engine.RegisterScene(
      {"Tournament", [](engine::Scene& scene) { snake_blocks::BuildRaceScene(scene, {.tournament = true}); }, {}});
  engine.RegisterScene({"RaceMenu", snake_blocks::BuildRaceMenuScene, {}});
  // The Ricochet loader leads to its main scene by build index, as the game's play button does.
  engine.RegisterScene(
      {"Ricochet",
       [](engine::Scene& scene) { Ricochet::BuildLoaderScene(scene, scene.GetEngine().BuildIndexOf("RicochetMain")); },
       {}});
  // Registered after the loader that leads to it. That works because the loader asks for this
  // index when its own scene is built, by which time the whole list is in place.
  engine.RegisterScene({"RicochetMain", Ricochet::BuildMainScene, {}});
}

}  // namespace app
