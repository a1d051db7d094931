/*
 * Assembles the whole play board in code: walls, fail line, touch area, effects and launcher, with
 * the board component that ties them together. BuildPlayBoard first fills in the tuning and the
 * collision rules, then creates the objects under a positioned root and a scaled base, and finally
 * hands references to the board. The launcher comes last because it needs both the base and the
 * finished board component. Object layers and the masks in the configuration come from the same
 * Layers constants, which is what lets balls and the pointer recognise what they touch.
 */
#include "ricochet/round/board_builder.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "framework/core/template_library.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/guider.h"
#include "ricochet/round/launcher.h"
#include "ricochet/round/layers.h"
#include "ricochet/round/sfx.h"

namespace Ricochet {
namespace {

using engine::Object;
using engine::Vec2;

// Names are relative to "ricochet/", so "ball" is looked up as "ricochet/ball". Without a sprite
// library the result is null.
const engine::Sprite* Picture(engine::Engine& engine, const char* name) {
  auto* library = engine.GetSystem<engine::SpriteLibrary>();
  return library ? library->Get(std::string("ricochet/") + name) : nullptr;
}

// The renderer is added even when no sprite is found, so callers can go on to set its size or
// colour.
engine::SpriteRenderer& Picture(Object& object, const char* name, int layer, int order) {
  auto& sprite = object.Add<engine::SpriteRenderer>();
  sprite.SetSprite(Picture(object.GetEngine(), name));
  sprite.SetSortingLayer(layer);
  sprite.SetSortingOrder(order);
  return sprite;
}

Object& Wall(Object& parent, const char* name, Vec2 at, Vec2 size, int layer) {
  Object& wall = parent.CreateChild(name);
  wall.SetLayer(layer);
  wall.GetTransform().SetLocalPosition(at);
  auto& box = wall.Add<engine::BoxCollider>();
  box.SetSize(size);
  // No friction and full restitution, so a ball leaves at the mirrored angle without losing speed
  // to the wall.
  box.SetMaterial({.friction = 0, .restitution = 1});
  return wall;
}

void WallFlash(Object& wall, Vec2 lineSize) {
  // BuildPlayBoard finds this child by its name, so the two places must change together.
  Object& strip = wall.CreateChild("Strip");
  auto& sprite = Picture(strip, "wall", 1, 0);
  sprite.SetSize(lineSize);
  sprite.SetColor(engine::Color::Hex(0x9478FF));
  Object& flash = wall.CreateChild("Flash");
  auto& ps = flash.Add<engine::ParticleSystem>();
  ps.SetSettings({.sprite = Picture(wall.GetEngine(), "spark"),
                  .burst = 0,
                  .speedMin = 0.2f,
                  .speedMax = 0.6f,
                  .sizeMin = 0.3f,
                  .sizeMax = 0.5f,
                  .startColour = engine::Color::Hex(0xB8A6FF),
                  .endColour = engine::Color::Hex(0xB8A6FF, 0)});
  ps.SetSortingLayer(4);
}

// Layer settings are overwritten each time because they have to agree with the layers the builder
// gives its objects. The other values are filled in only when they are zero, negative or empty, so
// tuning that was set survives.
void SetTuningDefaults(ContentConfigure& config) {
  config.m_wallLayerMask = Layers::Bit(Layers::kWall);
  config.m_guiderLayerMask =
      Layers::Bit(Layers::kWall) | Layers::Bit(Layers::kDestroyable) | Layers::Bit(Layers::kBottom);
  config.m_bottomLayer = Layers::kBottom;
  config.m_destroyableLayer = Layers::kDestroyable;
  if (config.m_ballSpeed <= 0) config.m_ballSpeed = 16;
  if (config.m_speedUpTimeScale <= 0) config.m_speedUpTimeScale = 2;
  if (config.m_ballForceRecoveryRate <= 0) config.m_ballForceRecoveryRate = 0.7f;
  // The three lists belong together, with six entries each. An empty m_brickColors replaces all
  // three, even if the others were filled; content that brings its own brick colours must bring
  // the other two lists as well.
  if (config.m_brickColors.empty()) {
    // Six bands from cool to hot, as the bricks grow stronger; ink reads on each.
    config.m_brickColors = {engine::Color::Hex(0x7BDC5A), engine::Color::Hex(0x2ED3E8), engine::Color::Hex(0xFFC93C),
                            engine::Color::Hex(0xFF9B3D), engine::Color::Hex(0xFF5C7A), engine::Color::Hex(0x9478FF)};
    config.m_textColors.assign(6, engine::Color::Hex(0x17133A));
    // Rising fractions, one for each colour, with the last at 1 so that the bands cover the full
    // range.
    config.m_colorDivideRates = {1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1.0f};
  }
}

// The board must already exist, since its launcher fields are set here. Objects are nested by how
// they move: what hangs under the barrel follows it, while the guide and the ship hang beside it
// under the launcher.
void BuildLauncher(BrickPlayBoard& board, Object& base) {
  engine::Engine& engine = base.GetEngine();
  Object& root = base.CreateChild("LauncherRoot");
  // Level with the upper face of the bottom wall, which is centred at -6 and 1 high: -6 + 0.5 =
  // -5.5.
  root.GetTransform().SetLocalPosition({0, -5.5f});
  // A child of the root, not of the launcher, so it stays in place when the launcher object moves.
  // It starts hidden.
  Object& recovery = root.CreateChild("RecoveryPoint");
  Picture(recovery, "recover_marker", 3, 1);
  recovery.SetActive(false);
  Object& object = root.CreateChild("Launcher");
  auto& launcher = object.Add<Launcher>();
  Object& shipAnchor = object.CreateChild("ShipAnchor");
  Object& ship = shipAnchor.CreateChild("Ship");
  Object& barrel = object.CreateChild("Barrel");
  Object& ballSprite = barrel.CreateChild("Ball");
  Picture(ballSprite, "ball", 3, 2);
  Object& fire = barrel.CreateChild("FireMarker");
  Picture(fire, "fire_marker", 3, 0);
  Object& guide = object.CreateChild("Guide");
  auto& guider = guide.Add<Guider>();
  Object& dots = guide.CreateChild("Dots");
  Object& dot = dots.CreateChild("Dot");
  Picture(dot, "dot", 3, 0).SetColor(engine::Color::White().WithAlpha(0.85f));
  dot.GetTransform().SetLocalScale(0.6f);
  // The dot is handed to the guider as its sample and is not itself meant to be seen, so it starts
  // inactive.
  dot.SetActive(false);
  Object& ghost = guide.CreateChild("Ghost");
  Picture(ghost, "ball", 3, 1);
  guider.m_guideSample = dot;
  guider.m_ghostSprite = ghost.Get<engine::SpriteRenderer>();
  launcher.m_launcherTransform = barrel;
  launcher.m_fireIndicator = fire;
  launcher.m_recoverIndicator = recovery;
  launcher.m_shipAnchor = shipAnchor;
  launcher.m_ballRenderer = ballSprite.Get<engine::SpriteRenderer>();
  launcher.m_guider = guider;
  // Must be the layer of the TouchArea object that BuildPlayBoard creates.
  launcher.m_touchLayerMask = Layers::Bit(Layers::kTouch);
  // Five places 1.5 apart, all inside the side walls, whose inner faces are at -4.5 and 4.5.
  launcher.m_randomDeployTables = {-3, -1.5f, 0, 1.5f, 3};
  launcher.m_fireSfx = FindSfx(engine, "sound/ricochet/launch");
  launcher.m_addBallFxTemplate = QIB::TemplateLibrary::Find("Fx/AddBall");
  launcher.m_powerUpFxTemplate = QIB::TemplateLibrary::Find("Fx/PowerUp");
  launcher.m_reflectFxTemplate = QIB::TemplateLibrary::Find("Fx/Reflect");
  board.m_launcher = launcher;
  // The board gets the inner Ship object, while the launcher keeps the ShipAnchor around it.
  board.m_launcherImplAnchor = ship;
}

}  // namespace

// Expects the template library to be filled already, since effect templates are looked up once,
// during the build. Without a configuration or a physics system that part of the set-up is skipped
// and the objects are still made.
BrickPlayBoard& BuildPlayBoard(Object& parent, const BoardSpec& spec) {
  engine::Engine& engine = parent.GetEngine();
  if (ContentConfigure::IsValidInstance()) SetTuningDefaults(*ContentConfigure::Instance());
  if (auto* physics = engine.GetSystem<engine::PhysicsSystem>()) {
    // Balls touch walls, bricks and supporters only: the touch area is for the pointer.
    physics->World().SetLayersCollide(Layers::kTouch, Layers::kBall, false);
    // Balls of one volley pass through each other. These rules are set on the physics world
    // itself, not on the board, so they hold for everything in it.
    physics->World().SetLayersCollide(Layers::kBall, Layers::kBall, false);
    physics->World().SetLayersCollide(Layers::kTouch, Layers::kDestroyable, false);
    physics->World().SetLayersCollide(Layers::kTouch, Layers::kSupporter, false);
  }
  Object& root = parent.CreateChild("PlayBoard");
  root.GetTransform().SetLocalPosition(spec.position);
  Object& base = root.CreateChild("Base");
  // The position goes on the root and the scale on the base, so the coordinates below are in board
  // units, whatever scale is asked for.
  base.GetTransform().SetLocalScale(spec.scale);
  Object& frame = base.CreateChild("Frame");
  Picture(frame, "board_frame", 0, -10).SetSize({9.3f, 11.3f}, true);
  Object& walls = base.CreateChild("Walls");
  // Walls are placed by their centres: -4.75 + 0.25 puts the inner face at -4.5, and the right
  // wall mirrors it. With the ceiling's lower face at 5.75 - 0.25 = 5.5 and the bottom's upper
  // face at -5.5, the field is 9 wide and 11 high.
  Object& left = Wall(walls, "Left", {-4.75f, 0.25f}, {0.5f, 12.5f}, Layers::kWall);
  Object& right = Wall(walls, "Right", {4.75f, 0.25f}, {0.5f, 12.5f}, Layers::kWall);
  Object& top = Wall(walls, "Ceiling", {0, 5.75f}, {10, 0.5f}, Layers::kWall);
  // Has its own layer so that Ball can tell a drop from a wall hit, but the same material, so a
  // ball that is not taken out here still rebounds.
  Wall(walls, "Bottom", {0, -6.0f}, {10, 1}, Layers::kBottom);
  WallFlash(left, {0.16f, 11});
  WallFlash(right, {0.16f, 11});
  WallFlash(top, {9, 0.16f});
  top.FindChild("Strip")->GetTransform().SetLocalRotation(0);
  Object& failLine = base.CreateChild("FailLine");
  // One unit above the launcher's line at -5.5.
  failLine.GetTransform().SetLocalPosition({0, -4.5f});
  Picture(failLine, "fail_line", 1, 0).SetSize({9, 0.06f});
  Object& touch = base.CreateChild("TouchArea");
  touch.SetLayer(Layers::kTouch);
  touch.GetTransform().SetLocalPosition({0, -0.25f});
  auto& area = touch.Add<engine::BoxCollider>();
  area.SetSize({9.5f, 12});
  // A trigger reports touches without pushing anything, which matters because this box covers the
  // whole field.
  area.SetTrigger(true);
  Object& cells = base.CreateChild("Cells");
  Object& balls = base.CreateChild("Balls");
  Object& effects = base.CreateChild("Effects");
  Object& speed = effects.CreateChild("SpeedUp");
  auto& speedFx = speed.Add<engine::ParticleSystem>();
  speedFx.SetSettings({.sprite = Picture(engine, "spark"),
                       .burst = 0,
                       .rate = 30,
                       .loop = true,
                       .speedMin = 8,
                       .speedMax = 12,
                       .direction = 180,
                       .spread = 10,
                       .startColour = engine::Color::Hex(0x5CE1FF, 0.6f)});
  // Above the ceiling's lower face at 5.5, so the stream starts outside the field.
  speed.GetTransform().SetLocalPosition({0, 6});
  Object& helper = effects.CreateChild("Helper");
  auto& helperFx = helper.Add<engine::ParticleSystem>();
  helperFx.SetSettings({.sprite = Picture(engine, "spark"),
                        .burst = 0,
                        .rate = 6,
                        .loop = true,
                        .speedMin = 0.1f,
                        .speedMax = 0.3f,
                        .sizeMin = 0.4f,
                        .sizeMax = 0.6f,
                        .startColour = engine::Color::Hex(0xFFC93C, 0.8f)});
  // The scores and words that pop up where they happen, drawn with the board's scale over everything on it.
  auto& digits = root.CreateChild("FloatingDigits").Add<QIB::UI::FloatingDigitDriver>();
  digits.m_templatePath = "Floating/Digit";
  // Pop-ups are anchored to the effects object under the scaled base, although the driver itself
  // sits under the unscaled root.
  digits.m_anchor = effects;
  // The fields below are still at their defaults while the component is being added, so nothing it
  // does at that moment can rely on them.
  auto& board = root.Add<BrickPlayBoard>();
  board.m_baseTransform = base;
  // The base serves as the effect group too, so whatever is done to that group moves the whole
  // board, walls included.
  board.m_effectGroup = base;
  board.m_cellLayer = cells;
  board.m_ballLayer = balls;
  board.m_vfxAnchor = effects;
  board.m_psSpeedUp = speedFx;
  board.m_helperFx = helperFx;
  // Only the three walls that carry a strip and a flash; the bottom has neither and is left out.
  board.m_wallObjects = {left, right, top};
  board.m_destroyLineFxTemplate = QIB::TemplateLibrary::Find("Fx/Line");
  board.m_resetVisualFxTemplate = QIB::TemplateLibrary::Find("Fx/Reset");
  board.m_scrollDownSfx = FindSfx(engine, "sound/ricochet/scroll_down");
  board.m_failedSfx = FindSfx(engine, "sound/ricochet/failed");
  BuildLauncher(board, base);
  return board;
}

}  // namespace Ricochet
