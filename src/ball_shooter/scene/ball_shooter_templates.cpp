/*
 * Registers with Prefabs, by name, how each object of the field is put together. Every entry pairs
 * a name with a function that receives an object and adds its picture, colliders, scripts and
 * children. Helpers hold what related objects share, and the entries supply what differs, such as
 * sprite, outline or beam. References between parts, such as a brick's to its life text, are set
 * as the parts are made.
 */
#include "ball_shooter/scene/ball_shooter_templates.h"

#include <span>

#include "ball_shooter/core/layers.h"
#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/hit_particle.h"
#include "ball_shooter/field/laser_effect.h"
#include "ball_shooter/field/pick_ups.h"
#include "ball_shooter/field/pop_up_text.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/sorting.h"
#include "ball_shooter/shooting/ball.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "hub_services/meta/ball_skins.h"
#include "hub_services/meta/snake_colours.h"

namespace ball_shooter {
namespace {

using engine::Object;
namespace physics = engine::physics;

// Base drawing order, used by bricks and pick-ups. The others are offsets from it: beams at 12,
// bursts at 13, balls at 15.
constexpr int kCellOrder = 10;

engine::WorldText& Label(Object& object, float size, engine::Color colour) {
  auto& text = object.Add<engine::WorldText>();
  text.SetSize(size);
  text.SetColor(colour);
  object.Add<Sorting>();
  return text;
}

// Builds what the full and the half brick share. The collider is left to the caller, because its
// shape is what differs.
void BuildBrick(Object& brick, const char* sprite, engine::Vec2 labelAt) {
  brick.SetTag("Brick");
  brick.SetLayer(layers::kBrick);
  auto& component = brick.Add<Brick>();
  component.spriteRenderer = engine::AddPicture(brick, sprite, {1, 1}, kCellOrder);
  Object& life = brick.CreateChild("Life");
  life.GetTransform().SetLocalPosition(labelAt);
  component.lifeText = Label(life, 0.42f, engine::Color::Hex(0x17133A));
  brick.Add<RowObject>();
}

// A right triangle with its square corner at the lower left; the slanted side runs from the lower
// right corner to the upper left.
void AddHalfBrickOutline(Object& brick) {
  brick.Add<engine::PolygonCollider>().SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
}

// A pick-up senses balls with its trigger, and shows the game-over line its own outline.
template <class T>
T& BuildPickUp(Object& cell, const char* sprite, float radius) {
  engine::AddPicture(cell, sprite, {0.8f, 0.8f}, kCellOrder);
  cell.SetLayer(layers::kPickUp);
  auto& trigger = cell.Add<engine::CircleCollider>();
  trigger.SetRadius(radius);
  trigger.SetTrigger(true);
  // The layer is set per object, so the second circle needs a child of its own: the trigger stays
  // on kPickUp and the solid outline goes on kCell.
  Object& outline = cell.CreateChild("Outline");
  outline.SetLayer(layers::kCell);
  outline.Add<engine::CircleCollider>().SetRadius(radius);
  T& pickUp = cell.Add<T>();
  cell.Add<RowObject>();
  return pickUp;
}

// A beam long enough to cross the whole field from any cell, hidden until fired.
LaserEffect& BuildLaser(Object& cell, float degrees, float length) {
  Object& beam = cell.CreateChild("Laser");
  beam.GetTransform().SetLocalRotation(degrees);
  // The length lies along the beam's own x axis and the rotation turns it. A centred beam needs
  // 11.2 to span the default 5.6 width from a cell at either wall, so 16 leaves room to spare.
  auto& sprite = engine::AddPicture(beam, "ball_shooter/laser", {length, 0.3f}, kCellOrder + 2, true);
  sprite.SetAdditive(true);
  auto& laser = cell.Add<LaserEffect>();
  laser.laserSprite = sprite;
  return laser;
}

// The caller adds the concrete script first and passes it as its PopUpText base, so one function
// serves both kinds.
void BuildPopUp(Object& popUp, PopUpText& component, const char* text, engine::Color colour) {
  auto& label = Label(popUp, 0.36f, colour);
  label.SetText(text);
  component.textMesh = label;
  component.destroyTime = 0.8f;
}

void BuildBall(Object& ball, const FieldLayout& layout) {
  ball.SetTag("Ball");
  ball.Add<engine::RigidBody>().SetKind(physics::BodyKind::Swept);
  engine::AddPicture(ball, "ball_shooter/ball", {layout.ballRadius * 2, layout.ballRadius * 2}, kCellOrder + 5);
  ball.Add<hub_services::BallGIvenScript>();  // the skin chosen in the home screen's skin shop
  AddColouredBall(ball);
  // The layer, the circle and the collision listener go on this child, while the rigid body, the
  // picture and the Ball script stay on the root.
  Object& body = ball.CreateChild("Collider");
  body.SetLayer(layers::kBall);
  body.Add<engine::CircleCollider>().SetRadius(layout.ballRadius);
  body.Add<BallCollisionListener>();
}

void BuildBurst(Object& burst) {
  auto& particles = burst.Add<engine::ParticleSystem>();
  particles.SetSortingOrder(kCellOrder + 3);
  particles.SetSettings({.burst = 14,
                         .lifetimeMin = 0.25f,
                         .lifetimeMax = 0.5f,
                         .speedMin = 1.5f,
                         .speedMax = 3.5f,
                         .drag = 2,
                         .sizeMin = 0.08f,
                         .sizeMax = 0.16f});
  // Longer than the longest particle life above, 0.5; keep it so when changing either.
  burst.Add<HitParticle>().time = 0.6f;
}

}  // namespace

// Adds the script alone, without picture, body or collider, so it also suits a ball that is not
// fired.
Ball& AddColouredBall(Object& ball) {
  auto& component = ball.Add<Ball>();
  // The colours the settings offer, so the ball wears the one the player picked there.
  const std::span<const engine::Color> colours = hub_services::SnakeColours();
  component.Snakecolor.assign(colours.begin(), colours.end());
  return component;
}

void AddFieldTemplates(Prefabs& prefabs, const FieldLayout& layout) {
  prefabs.Add({"Row", [](Object& row) { row.Add<Row>(); }});
  prefabs.Add({"Brick", [](Object& brick) {
                 BuildBrick(brick, "ball_shooter/brick", {0, 0});
                 brick.Add<engine::BoxCollider>();
               }});
  // The label sits at the middle of the triangle's area: its corners average to about -0.17 on
  // both axes.
  prefabs.Add({"HalfBrick", [](Object& brick) {
                 BuildBrick(brick, "ball_shooter/half_brick", {-0.17f, -0.17f});
                 AddHalfBrickOutline(brick);
               }});
  prefabs.Add({"PlusBonus", [](Object& cell) { BuildPickUp<PlusBonus>(cell, "ball_shooter/plus_bonus", 0.3f); }});
  prefabs.Add({"Coin", [](Object& cell) { BuildPickUp<Coin>(cell, "common/coin", 0.3f); }});
  prefabs.Add({"HorizontalBonus", [](Object& cell) {
                 auto& bonus = BuildPickUp<HorizontalBonus>(cell, "ball_shooter/horizontal_bonus", 0.3f);
                 bonus.laserEffect = BuildLaser(cell, 0, 16);
               }});
  prefabs.Add({"VerticalBonus", [](Object& cell) {
                 auto& bonus = BuildPickUp<VerticalBonus>(cell, "ball_shooter/vertical_bonus", 0.3f);
                 bonus.laserEffect = BuildLaser(cell, 90, 30);
               }});
  prefabs.Add({"BounceBonus", [](Object& cell) { BuildPickUp<BounceBonus>(cell, "ball_shooter/bounce_bonus", 0.3f); }});
  // The layout is captured by value because the function can run after the caller's layout,
  // perhaps a temporary default argument, is gone.
  prefabs.Add({"Ball", [layout](Object& ball) { BuildBall(ball, layout); }});
  prefabs.Add({"BallPlus1",
               [](Object& popUp) { BuildPopUp(popUp, popUp.Add<BallPlus1>(), "+1", engine::Color::Hex(0x35D99A)); }});
  prefabs.Add({"CoinPlus1",
               [](Object& popUp) { BuildPopUp(popUp, popUp.Add<CoinPlus1>(), "+1", engine::Color::Hex(0xFFC93C)); }});
  prefabs.Add({"hitParticle", [](Object& burst) { BuildBurst(burst); }});
}

}  // namespace ball_shooter
