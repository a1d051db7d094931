// The one list of scenes, in build-index order.
#include "app/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "grid_snake/grid_snake_scene.h"
#include "home/home_manager.h"
#include "home/home_scene.h"
#include "hub_services/look/palette.h"
#include "hub_services/start/init_controller.h"
#include "ricochet/screens/ricochet_scenes.h"
#include "snake_blocks/scenes/block_break_scene.h"

namespace app {
namespace {

// The games on the home screen, in card order. A game adds its card here when it lands.
home::HomeConfig HomeGames() {
  home::HomeConfig config;
  config.games.push_back({.name = "Ricochet",
                          .caption = "Ricochet",
                          .subtitle = "Stages and ships",
                          .art = "home/card_ricochet",
                          .accent = hub_services::look::palette::ricochet,
                          .play = [](home::HomeManager& home) { home.PlayScene("Ricochet"); }});
  config.games.push_back({.name = "BlockSnake",
                          .caption = "Block snake",
                          .subtitle = "Break the blocks",
                          .art = "home/card_block_snake",
                          .accent = hub_services::look::palette::snake,
                          .play = [](home::HomeManager& home) { home.PlayScene("Game"); },
                          .best = home::BestScore::Bestscore});
  config.games.push_back({.name = "ClassicSnake",
                          .caption = "Classic snake",
                          .subtitle = "Eat and grow",
                          .art = "home/card_classic_snake",
                          .accent = hub_services::look::palette::classic,
                          .play = [](home::HomeManager& home) { home.PlayScene("SampleScene"); }});
  return config;
}

// A scene whose game has not landed yet: nothing on the home screen leads to it.
void EmptyScene(engine::Scene& scene) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>();
}

}  // namespace

void RegisterScenes(engine::Engine& engine) {
  engine.RegisterScene({"Init", hub_services::BuildInitScene, {}});
  engine.RegisterScene({"home", [](engine::Scene& scene) { home::BuildHomeScene(scene, HomeGames()); }, {}});
  engine.RegisterScene({"Game", snake_blocks::BuildBlockBreakScene, {}});
  engine.RegisterScene({"BallShooter", EmptyScene, {}});
  engine.RegisterScene({"SampleScene", grid_snake::BuildGridSnakeScene, {}});
  // The Ricochet loader leads to its main scene by build index, as the game's play button does.
  engine.RegisterScene(
      {"Ricochet",
       [](engine::Scene& scene) { Ricochet::BuildLoaderScene(scene, scene.GetEngine().BuildIndexOf("RicochetMain")); },
       {}});
  engine.RegisterScene({"RicochetMain", Ricochet::BuildMainScene, {}});
}

}  // namespace app
