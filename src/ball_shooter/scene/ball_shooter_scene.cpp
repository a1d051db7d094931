/*
 * Assembles the playing scene in code from the measures in a FieldLayout: collision layers,
 * camera, walls, backdrop, rules, rows and launcher, then the screens. Each builder creates named
 * objects, adds their components and hands over the references and values these need. The
 * components mostly find one another later through their single instances, so the build order
 * matters where one already needs another at its creation. Positions are world units with x = 0 in
 * the middle of the field.
 */
#include "ball_shooter/scene/ball_shooter_scene.h"

#include "ball_shooter/core/layers.h"
#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/colors_manager.h"
#include "ball_shooter/field/game_over_bound.h"
#include "ball_shooter/field/graphic_effects_container.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/flow/gui_manager.h"
#include "ball_shooter/scene/ball_shooter_templates.h"
#include "ball_shooter/scene/keep_field_width.h"
#include "ball_shooter/scene/screens.h"
#include "ball_shooter/screens/available_balls_text.h"
#include "ball_shooter/shooting/arrow.h"
#include "ball_shooter/shooting/balls_container.h"
#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/character.h"
#include "ball_shooter/shooting/drag_handler.h"
#include "ball_shooter/shooting/game_bounds.h"
#include "ball_shooter/shooting/help_line.h"
#include "ball_shooter/shooting/main_ball.h"
#include "ball_shooter/shooting/pointer.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "ball_shooter/shooting/stuck_fixer.h"
#include "ball_shooter/shooting/touch_point.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/meta/ball_skins.h"

namespace ball_shooter {
namespace {

using engine::Object;
namespace physics = engine::physics;

// Which layers meet: balls touch walls and bricks and pass through pick-ups; the game-over region sees
// bricks and the pick-ups' outlines; nothing else meets.
void SetLayers(engine::Engine& engine) {
  auto* physicsSystem = engine.GetSystem<engine::PhysicsSystem>();
  if (!physicsSystem) return;
  physics::World& world = physicsSystem->World();
  const int all[] = {layers::kBall, layers::kWall, layers::kBrick, layers::kPickUp, layers::kCell, layers::kBound};
  // Every pair is cleared before the wanted ones are switched on; the other order would wipe them.
  // A new layer has to join the array, or its pairs keep whatever setting they had.
  for (int a : all)
    for (int b : all)
      world.SetLayersCollide(a, b, false);
  world.SetLayersCollide(layers::kBall, layers::kWall, true);
  world.SetLayersCollide(layers::kBall, layers::kBrick, true);
  world.SetLayersCollide(layers::kBall, layers::kPickUp, true);
  world.SetLayersCollide(layers::kBound, layers::kBrick, true);
  world.SetLayersCollide(layers::kBound, layers::kCell, true);
}

// Takes the centre and full size in world units and returns the collider, so that GameBounds can
// keep a reference to it.
engine::BoxCollider& Wall(Object& parent, const char* name, engine::Vec2 centre, engine::Vec2 size) {
  Object& wall = parent.CreateChild(name);
  wall.SetLayer(layers::kWall);
  wall.GetTransform().SetPosition(centre);
  auto& box = wall.Add<engine::BoxCollider>();
  box.SetSize(size);
  return box;
}

void BuildCamera(engine::Scene& scene, const FieldLayout& layout) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>().SetOrthographicSize(layout.cameraHalfHeight);
  camera.Add<KeepFieldWidth>().halfHeight = layout.cameraHalfHeight;
}

void BuildWalls(engine::Scene& scene, const FieldLayout& layout) {
  Object& holder = scene.CreateObject("GameBounds");
  holder.SetTag("GameBounds");
  auto& bounds = holder.Add<GameBounds>();
  // Each wall's centre lies half a thickness outside the field, which puts its inner face exactly
  // on the edge. With an inner width of 5.6 and a thickness of 1, the left wall is centred at -3.3
  // and covers -3.8 to -2.8. The extra 2 * t in the lengths makes the walls overlap at the
  // corners, leaving no gap for a ball.
  const float t = layout.wallThickness, half = layout.innerWidth / 2;
  const float middle = (layout.topEdge + layout.bottomEdge) / 2, height = layout.topEdge - layout.bottomEdge + 2 * t;
  bounds.uppderBound = Wall(holder, "Upper", {0, layout.topEdge + t / 2}, {layout.innerWidth + 2 * t, t});
  bounds.bottomBound = Wall(holder, "Bottom", {0, layout.bottomEdge - t / 2}, {layout.innerWidth + 2 * t, t});
  bounds.leftBound = Wall(holder, "Left", {-half - t / 2, middle}, {t, height});
  bounds.rightBound = Wall(holder, "Right", {half + t / 2, middle}, {t, height});
}

void BuildBackdrop(engine::Scene& scene, const FieldLayout& layout) {
  // The night ground with its stars, as on every screen, tiled behind the field.
  Object& night = scene.CreateObject("Night");
  for (int row = -1; row <= 2; ++row)  // up to what a 9:21 view shows above the field
    for (int column = -1; column <= 0; ++column) {
      Object& tile = night.CreateChild("Stars");
      // Centres one tile size apart leave no seams. The two columns sit at -2.56 and 2.56 and
      // cover -5.12 to 5.12; the four rows run from -5.12 to 10.24 and cover -7.68 to 12.8.
      tile.GetTransform().SetPosition({(static_cast<float>(column) + 0.5f) * 5.12f, static_cast<float>(row) * 5.12f});
      engine::AddPicture(tile, "common/night_tile", {5.12f, 5.12f}, -10);
    }
  Object& field = scene.CreateObject("Field");
  // The picture rises 0.08 above the inner top edge, and BuildBallShooterScene passes the same
  // height to BuildScreens; change both together.
  const float top = layout.topEdge + 0.08f, bottom = layout.bottomEdge;
  field.GetTransform().SetPosition({0, (top + bottom) / 2});
  // The rim is added on both sides, so the picture's inner part matches the space between the
  // walls. Order 0 puts it above the stars at -10 and below the line at 1.
  engine::AddPicture(field, "ball_shooter/field", {layout.innerWidth + 2 * layout.fieldRim, top - bottom}, 0, true);
  Object& line = scene.CreateObject("GameOverLine");
  line.GetTransform().SetPosition({0, layout.gameOverLine});
  engine::AddPicture(line, "ball_shooter/over_line", {layout.innerWidth, 0.04f}, 1, true);
}

void BuildRows(engine::Scene& scene, const FieldLayout& layout) {
  Object& manager = scene.CreateObject("RowsManager");
  manager.Add<RowsManager>();
  Object& generator = scene.CreateObject("RowsGenerator");
  generator.Add<RowsGenerator>();
  scene.CreateObject("GraphicEffectsContainer").Add<GraphicEffectsContainer>();
  // The region above the line reaches past the top, so no cell ever leaves it but across the line.
  Object& bound = scene.CreateObject("GameOverBound");
  const float top = layout.topEdge + 1;
  // Centre and height come from the same two edges, so the lower side falls exactly on the line:
  // with a top edge of 4 and a line at -3, the region is centred at 1, is 8 high and covers -3 to
  // 5.
  bound.GetTransform().SetPosition({0, (top + layout.gameOverLine) / 2});
  bound.SetLayer(layers::kBound);
  auto& region = bound.Add<engine::BoxCollider>();
  // The region is 0.01 short of the wall on either side.
  region.SetSize({layout.innerWidth - 0.02f, top - layout.gameOverLine});
  // A trigger reports contacts without blocking, so bricks can move through the region and across
  // its lower side.
  region.SetTrigger(true);
  bound.Add<GameOverBound>();
}

// The arrow, help line and main ball are children of the pointer and move with it; the character
// and the touch point are separate objects. The drawing orders stack the parts from the launcher
// at 18, through the help line and touch point at 19, the arrow at 20 and the ball at 21, to the
// ball count at 22.
void BuildLauncher(engine::Scene& scene, const FieldLayout& layout) {
  Object& pointer = scene.CreateObject("Pointer");
  pointer.GetTransform().SetPosition({0, layout.pointerY});
  pointer.Add<Pointer>();
  Object& arrow = pointer.CreateChild("Arrow");
  // Offsets include the ball's radius, so the arrow and help line move outward if the layout makes
  // the ball larger.
  arrow.GetTransform().SetLocalPosition({0, layout.ballRadius + 0.1f});
  engine::AddPicture(arrow, "ball_shooter/arrow", {0.3f, 0.48f}, 20).SetColor(engine::Color::Hex(0xFF7189));
  arrow.Add<Arrow>();
  Object& helpLine = pointer.CreateChild("HelpLine");
  helpLine.GetTransform().SetLocalPosition({0, layout.ballRadius + 0.6f});
  engine::AddPicture(helpLine, "ball_shooter/help_line", {0.006f, 0.1f}, 19);
  helpLine.Add<HelpLine>();
  Object& mainBall = pointer.CreateChild("MainBall");
  mainBall.Add<MainBall>();
  Object& ball = mainBall.CreateChild("Ball");
  engine::AddPicture(ball, "ball_shooter/ball", {layout.ballRadius * 2, layout.ballRadius * 2}, 21);
  ball.Add<hub_services::BallGIvenScript>();
  AddColouredBall(ball);

  Object& character = scene.CreateObject("Character");
  // The launcher picture is centred 0.05 above the ball's lowest point, so the ball, drawn later,
  // overlaps it.
  character.GetTransform().SetPosition({0, layout.pointerY - layout.ballRadius + 0.05f});
  engine::AddPicture(character, "ball_shooter/launcher", {0.56f, 0.31f}, 18);
  character.Add<Character>();
  Object& count = character.CreateChild("AvailableBalls");
  count.GetTransform().SetLocalPosition({0, -0.5f});
  auto& label = count.Add<engine::WorldText>();
  label.SetSize(0.3f);
  label.SetSortingOrder(22);
  // The component gets its label here, as both sit on the same object.
  count.Add<AvailableBallsText>().text = label;

  Object& touch = scene.CreateObject("TouchPoint");
  engine::AddPicture(touch, "ball_shooter/touch_point", {0.48f, 0.48f}, 19);
  touch.Add<TouchPoint>();
  scene.CreateObject("BallsContainer").Add<BallsContainer>();
}

// The rule components share one object. Prefabs comes first and is filled at once, so the
// templates are ready for whatever is built afterwards.
void BuildRules(engine::Scene& scene, const FieldLayout& layout) {
  Object& rules = scene.CreateObject("GameManager");
  rules.Add<Prefabs>();
  AddFieldTemplates(*rules.Get<Prefabs>(), layout);
  rules.Add<ScoreHandler>();
  rules.Add<ColorsManager>();
  // The layout's turn limit replaces the component's default of 30.
  rules.Add<GameManager>().hideHelpLineAfterXScore = layout.hideHelpLineAfterXScore;
  rules.Add<GUIManager>();
  rules.Add<DragHandler>();
  rules.Add<ShootHandler>();
  rules.Add<BottomBound>();
  rules.Add<StuckFixer>();
}

}  // namespace

void BuildField(engine::Scene& scene, const FieldLayout& layout) {
  // The collision table is set before any collider exists, so no contact is made under other
  // settings.
  SetLayers(scene.GetEngine());
  BuildCamera(scene, layout);
  BuildWalls(scene, layout);
  BuildBackdrop(scene, layout);
  // Walls and rules come before the rows: RowsGenerator reads the field width and makes a "Brick"
  // in its OnCreate, which needs GameBounds and the filled Prefabs. Built earlier, it would fall
  // back to its default width and an unmeasured scale.
  BuildRules(scene, layout);
  BuildRows(scene, layout);
  BuildLauncher(scene, layout);
}

void BuildBallShooterScene(engine::Scene& scene, const FieldLayout& layout) {
  // The home screen's banner would lie over the launcher and its ball count; home asks for it again.
  if (auto* ads = hub_services::AdsController::instance(); ads && ads->HasBanner()) ads->hideBanner();
  BuildField(scene, layout);
  // The screens are given the top of the field picture, 0.08 above the inner edge, not the edge
  // that balls bounce off.
  BuildScreens(scene, layout.topEdge + 0.08f);
}

}  // namespace ball_shooter
