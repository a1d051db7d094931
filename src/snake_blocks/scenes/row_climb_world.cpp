/*
 * Builds the field shared by the solo climb and the races: heads, leader, row spawner, camera,
 * ground and canvas, plus the power icons and respawn ring that the scenes add to that canvas.
 * BuildRowClimbWorld goes in order of need: heads before the leader that refers to them, camera
 * before the ground whose tiles follow it. The spawner is a child of the leader, so it stays a
 * fixed distance ahead as the leader climbs. The result hands the scenes references into all this,
 * which they use to link their own controllers.
 */
#include "snake_blocks/scenes/row_climb_world.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/screen.h"
#include "snake_blocks/menu/map_manager.h"
#include "snake_blocks/race/leading_snake.h"
#include "snake_blocks/race/pause_behaviour.h"
#include "snake_blocks/row_climb/decorations.h"
#include "snake_blocks/row_climb/fit_width.h"
#include "snake_blocks/row_climb/game_progress.h"
#include "snake_blocks/row_climb/paricals.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "snake_blocks/row_climb/spawner.h"
#include "snake_blocks/row_climb/timed_powers.h"
#include "snake_blocks/scenes/art.h"
#include "snake_blocks/scenes/row_climb_templates.h"
#include "snake_blocks/scenes/themes.h"

namespace snake_blocks {

namespace {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;

// The head's body: mass times damping of 1, so a drag of one unit moves the head one unit and it stops
// with the finger, within a tenth of a second.
constexpr float kHeadDensity = 0.5f;
// Damping is 1 over the disc's mass: 0.5 x 3.1416 x 0.2 x 0.2 is about 0.063, giving about 15.9.
// Both heads use it, so the computer's, with a third of the mass, has a product of 1/3 and reaches
// three times the speed for the same push. Changing the radius or the player's density keeps the
// rule; a separate damping value would break it.
constexpr float kHeadDamping = 1.0f / (kHeadDensity * 3.14159265f * kHeadRadius * kHeadRadius);
// The computer's head is as quick to answer but a third of the weight: its steady push towards a waypoint
// then crosses three lanes a second, enough to reach the way it chose before the row does.
constexpr float kComputerHeadDensity = kHeadDensity / 3;
// The camera sits this far above the leader, so the leader climbs a third of the way up the screen.
constexpr float kCameraLead = 2;
// Rows are made just above the top of the screen.
constexpr float kSpawnAhead = 7.6f;

Slither& BuildHead(engine::Scene& scene, const char* name, bool computer, float x, int tailSize) {
  engine::Object& head = scene.CreateObject(name);
  head.GetTransform().SetPosition({x, 0});
  auto& body = head.Add<engine::RigidBody>();
  body.SetKind(engine::physics::BodyKind::Dynamic);
  // The climb is seen from above, so nothing may pull the head down the screen.
  body.SetGravityScale(0);
  // Keeps a glancing hit from turning the head, and with it the count label that hangs above it as
  // a child.
  body.SetFixedRotation(true);
  body.SetDamping(kHeadDamping, 0);
  auto& circle = head.Add<engine::CircleCollider>();
  circle.SetRadius(kHeadRadius);
  // No friction and no bounce: a head pressed against a wall or block slides along it instead of
  // sticking or springing back.
  circle.SetMaterial({.friction = 0, .restitution = 0, .density = computer ? kComputerHeadDensity : kHeadDensity});
  engine::Object& sprite = head.CreateChild("HeadSprite");
  engine::AddPicture(sprite, "snake_blocks/head", {0.46f, 0.46f}, computer ? kBlockOrder + 40 : kSnakeOrder + 60)
      .SetColor(computer ? palette::race : palette::snake);
  engine::Object& count = head.CreateChild("Count");
  count.GetTransform().SetLocalPosition({0, 0.44f});
  Number(count, "Text", 0.26f, kLabelOrder);
  // The race and solo scenes look this child up by name to give its Slither_Spawner the respawn
  // ring.
  head.CreateChild("Respawn").Add<Slither_Spawner>();
  auto& snake = head.Add<Slither>();
  snake.isAI = computer;
  // The player's snake alone is marked as customized; the computer's is not.
  snake.isCustomized = !computer;
  snake.tail_size = tailSize;
  snake.slither_part = computer ? &SegmentTemplateOfComputer() : &SegmentTemplate();
  return snake;
}

// Lane tiles that leapfrog the camera; one set per theme, the chosen one shown. The tiles draw only the lines:
// the ground between them is the camera's background, in the theme's colour.
void BuildGround(engine::Scene& scene, engine::Object& camera) {
  // Guards the table lookups below: the loop and the chosen index run up to kThemes, so a theme
  // added to one side alone stops the build.
  static_assert(kThemeLooks.size() == ThemeSelect::kThemes);
  engine::Object& ground = scene.CreateObject("Ground");
  for (int theme = 0; theme < ThemeSelect::kThemes; ++theme) {
    const ThemeLook& look = kThemeLooks[static_cast<size_t>(theme)];
    engine::Object& set = ground.CreateChild("Theme" + std::to_string(theme));
    for (int tile = 0; tile < 6; ++tile) {
      engine::Object& piece = set.CreateChild("Lanes");
      // Tiles start at -6, -2, 2, 6, 10 and 14. Pictures are 4.02 high on a pitch of 4, so
      // neighbours overlap by 0.02 and show no seam.
      piece.GetTransform().SetPosition({0, -6.0f + 4.0f * static_cast<float>(tile)});
      // The tile's lines run through its lanes' middles; shifted by half a lane they part the lanes, and
      // one more line closes the right-hand lane.
      engine::Object& lanes = piece.CreateChild("Tile");
      lanes.GetTransform().SetLocalPosition({-0.5f, 0});
      engine::AddPicture(lanes, "snake_blocks/lane", {5.6f, 4.02f}, kGroundOrder).SetColor(look.lanes);
      engine::Object& edge = piece.CreateChild("Edge");
      // The last lane's middle is at 2 and lanes are 1 wide, so the field closes at 2.5.
      edge.GetTransform().SetLocalPosition({2.5f, 0});
      engine::AddPicture(edge, "snake_blocks/wall", {0.04f, 4.02f}, kGroundOrder + 1, true).SetColor(look.lanes);
      piece.Add<Slide>().cam = camera;
    }
  }
  ground.Add<LoadTheme>();
  // An id outside the table, such as -1, falls back to theme 0 instead of reading past its ends.
  int chosen = ThemeSelect::id >= 0 && ThemeSelect::id < ThemeSelect::kThemes ? ThemeSelect::id : 0;
  if (auto* view = camera.Get<engine::Camera>()) view->SetBackground(kThemeLooks[static_cast<size_t>(chosen)].ground);
}

engine::Object& BuildCamera(engine::Scene& scene) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  // Matches a leader at height 0, where the heads start, so the view begins at its proper lead.
  // With a half-height of 5 it shows -3 to 7.
  camera.GetTransform().SetPosition({0, kCameraLead});
  camera.Add<engine::Camera>().SetOrthographicSize(5);
  camera.Add<FitWidth>();
  camera.Add<CameraMove>();
  // Markers for the side limits, as children of the camera so that they climb with it.
  camera.CreateChild("Left").GetTransform().SetLocalPosition({-kSideLimit, 0});
  camera.CreateChild("Right").GetTransform().SetLocalPosition({kSideLimit, 0});
  return camera;
}
}  // namespace

RowClimbWorld BuildRowClimbWorld(engine::Scene& scene, const RowClimbSpec& spec) {
  scene.CreateObject("GameProgress").Add<GameProgress>();
  auto& effects = scene.CreateObject("Effects").Add<Paricals>();
  effects.particals = &BlockBurstTemplate();
  effects.hit = &SegmentBurstTemplate();
  auto& powers = scene.CreateObject("Powers").Add<Powers>();
  for (const engine::Template* recipe : RowPowerTemplates())
    powers.powers.push_back(recipe);

  // In a race the heads start at -1 and 1, two lanes apart; alone, the player starts in the middle
  // lane.
  Slither& player = BuildHead(scene, "Player", false, spec.race ? -1 : 0, spec.tailSize);
  player.isSingle = spec.single;
  Slither* computer = nullptr;
  if (spec.race) {
    computer = &BuildHead(scene, "Computer", true, 1, spec.tailSize);
    auto& apart = scene.CreateObject("AvoideCollision").Add<AvoideCollision>();
    // Needs both heads to have their colliders already, which BuildHead sees to.
    apart.slither_palyer = player.GetObject().Get<engine::Collider>();
    apart.slither_AI = computer->GetObject().Get<engine::Collider>();
  }

  engine::Object& leaderObject = scene.CreateObject("LeadingSnake");
  auto& leader = leaderObject.Add<LeadingSnake>();
  leader.Player = player.GetObject();
  // In a solo game the leader's AI is left unset, so the player is the one snake to follow.
  if (computer) leader.AI = computer->GetObject();
  engine::Object& spawnerObject = leaderObject.CreateChild("Spawner");
  // With the camera 2 above the leader and a half-height of 5, the top edge is 7 above the leader.
  // At 7.6, a block 0.9 high has its lower edge at 7.15, still out of sight.
  spawnerObject.GetTransform().SetLocalPosition({0, kSpawnAhead});
  auto& spawner = spawnerObject.Add<Spawner>();
  spawner.bridge = &PlainRowTemplate();
  spawner.circle_bridge = &CircleRowTemplate();
  spawner.bridge1 = &BarrierRowTemplate();

  engine::Object& camera = BuildCamera(scene);
  BuildGround(scene, camera);
  // The line is a picture without a collider, so crossing it causes no contact; it is drawn one
  // step beneath the blocks.
  if (spec.finish) {
    engine::Object& line = scene.CreateObject("FinishLine");
    line.GetTransform().SetPosition({0, 1000});
    engine::AddPicture(line, "snake_blocks/finish", {5.7f, 0.36f}, kBlockOrder - 1);
  }

  engine::Object& canvas = look::ScreenCanvas(scene, {.sortingOrder = 10, .backdrop = false});
  // The computer is null unless spec.race was set, so callers must know which world they asked
  // for.
  return {camera, canvas, player, computer, spawner, leader};
}

void BuildPowerIcons(engine::Object& canvas) {
  // The height of 440 is four icons at a pitch of 110; each icon is 96 high, which leaves 14
  // between them.
  engine::Object& bar = look::Node(
      canvas, "PowerIcons", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {20, -120}, .size = {96, 440}});
  // The bar counts its icons from its fourth child; the first three hold nothing.
  for (int i = 0; i < 3; ++i)
    look::Node(bar, "Slot", {.size = {0, 0}});
  struct Icon {
    const char* name = nullptr;
    const char* art = nullptr;
    engine::Color tint;
  };
  // The order here ties to the components added by index at the end of the loop, and it differs
  // from the order of RowPowerTemplates. Moving an entry means moving its component too.
  const Icon icons[] = {{"MagnetIcon", "snake_blocks/power_magnet", palette::shooter},
                        {"BombIcon", "snake_blocks/power_bomb", palette::ricochet},
                        {"SpeedIcon", "snake_blocks/power_speed", palette::drop},
                        {"DoubleIcon", "snake_blocks/power_score", palette::classic}};
  for (int i = 0; i < 4; ++i) {
    engine::Object& icon = look::Node(
        bar, icons[i].name,
        {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -110.0f * static_cast<float>(i)}, .size = {96, 96}});
    // The coloured ring sits on the icon itself and the picture is a child, so the ring can be
    // drawn partly filled around a whole picture.
    auto& ring = icon.Add<engine::Image>();
    ring.SetSprite("snake_blocks/ring");
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    ring.SetColor(icons[i].tint);
    ring.SetRaycastTarget(false);
    engine::Object& picture = look::Node(icon, "Picture", {.size = {58, 58}});
    auto& art = picture.Add<engine::Image>();
    art.SetSprite(icons[i].art);
    art.SetRaycastTarget(false);
    engine::Object& count =
        look::Node(icon, "Seconds", {.anchor = {1, 0}, .pivot = {0.5f, 0.5f}, .position = {-8, 8}, .size = {40, 40}});
    look::Label(count, {.name = "Text", .text = "5", .size = hub_services::look::type::kCaption});
    // One component per icon: 0 magnet, 1 bomb, 2 speed, 3 double score.
    if (i == 0) icon.Add<MagnetPower>();
    if (i == 1) icon.Add<Destroyer>();
    if (i == 2) icon.Add<Speed>();
    if (i == 3) icon.Add<DoubleScore>();
  }
  // Added once the three empty slots and four icons are in place, so the icons are children 3 to
  // 6.
  bar.Add<AdjustPower>();
}

// Returns the image on the holder itself, so the caller can reach both the fill and, through its
// object, the whole hidden group.
engine::Image& BuildRespawnRing(engine::Object& canvas) {
  engine::Object& holder = look::Node(canvas, "RespawnRing", {.position = {0, -80}, .size = {150, 150}});
  auto& ring = holder.Add<engine::Image>();
  ring.SetSprite("snake_blocks/ring");
  ring.SetType(engine::ImageType::Filled);
  ring.SetFillMethod(engine::FillMethod::Radial360);
  ring.SetColor(palette::snake);
  ring.SetRaycastTarget(false);
  look::Label(holder, {.name = "RespawnText", .text = "Back soon", .size = hub_services::look::type::kCaption});
  // Hiding the holder hides the "Back soon" label with it, as that is its child.
  holder.SetActive(false);
  return ring;
}

}  // namespace snake_blocks
