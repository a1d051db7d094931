/*
 * Puts together the single-player climb: the shared field, a clock, and a GameController that runs
 * the flow from tap to result. The controller is made before the widgets because the HUD and the
 * tap callback refer to it, and it gets the overlay and toast once they exist.
 */
#include "snake_blocks/scenes/row_climb_scene.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/dialogs/video_button.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/row_climb/count_time.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "snake_blocks/scenes/panels.h"
#include "snake_blocks/scenes/row_climb_world.h"

namespace snake_blocks {

void BuildRowClimbScene(engine::Scene& scene) {
  RowClimbWorld world = BuildRowClimbWorld(scene, {.single = true});
  scene.CreateObject("CountTime").Add<CountTime>();

  engine::Object& flow = scene.CreateObject("GameController");
  auto& controller = flow.Add<GameController>();
  // These are pointers to templates, not to built panels, so nothing of the continue offer, result
  // or pause is on the canvas yet.
  controller.Videoprefeb = &hub_services::ContinueOfferTemplate();
  controller.GameOverprefeb = &ResultPanelTemplate();
  controller.Pauseprefeb = &PauseCanvasTemplate();
  // The snake comes back by its own respawn; the continue only lets it move again.
  controller.onContinued = [] { hub_services::Pause::pause_is_active = false; };

  BuildHud(world.canvas, controller);
  BuildPowerIcons(world.canvas);
  engine::Image& ring = BuildRespawnRing(world.canvas);
  if (engine::Object* respawn = world.player.GetObject().FindChild("Respawn"))
    if (auto* wait = respawn->Get<Slither_Spawner>()) wait->img = &ring;
  // The callback holds the controller by reference, so the controller must outlive the overlay.
  TapOverlay tap = BuildTapOverlay(world.canvas, "Tap to play",
                                   "Drag to steer through the gaps. Each hit on a block costs a segment.",
                                   [&controller] { controller.startGame(); });
  controller.Touchtoplay = &tap.root;
  controller.toast = &BuildToast(world.canvas);
}

}  // namespace snake_blocks
