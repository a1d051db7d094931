/*
 * Holds the recipes for objects the field clones during play: rows, snake segments, food, power
 * pick-ups, waypoints and bursts. Each public function keeps its template in a function-local
 * static, made on the first call and at the same address ever after, so a Bridge, Spawner or
 * Slither can keep a plain pointer to it. The builders above fill an empty object with children
 * and components. Their child order, names and tags are part of the contract, because other code
 * finds the parts by them.
 */
#include "snake_blocks/scenes/row_climb_templates.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/object.h"
#include "hub_services/look/palette.h"
#include "snake_blocks/race/ai_guide.h"
#include "snake_blocks/row_climb/bridge.h"
#include "snake_blocks/row_climb/food.h"
#include "snake_blocks/row_climb/life.h"
#include "snake_blocks/row_climb/row_piece.h"
#include "snake_blocks/scenes/art.h"

namespace snake_blocks {

namespace {
namespace palette = hub_services::look::palette;

// Plain rows hold square blocks, Circle rows hold balls, Barrier rows hold walls.
enum class RowKind { Plain, Circle, Barrier };

// Lanes are 1 unit apart, so square blocks leave a gap of 0.1 between neighbours and balls one of
// 0.22.
constexpr float kBlockWidth = 0.9f;
constexpr float kCircleSize = 0.78f;
constexpr float kWallWidth = 0.16f;

// A numbered block: label first, collider "m" second, so the snake finds the block as the collider's parent.
void BuildBlock(engine::Object& slot, bool round) {
  engine::Object& block = slot.CreateChild("Block");
  float width = round ? kCircleSize : kBlockWidth;
  engine::AddPicture(block, round ? "snake_blocks/ball" : "snake_blocks/block", {width, width}, kBlockOrder, !round);
  auto& piece = block.Add<RowPiece>();
  // The same width sizes the picture, the piece and the collider, so what is seen and what is hit
  // agree.
  piece.width = width;
  engine::WorldText& label = Number(block, "Text", round ? 0.34f : 0.36f, kBlockOrder + 1, palette::ink);
  label.SetText("1");
  engine::Object& collider = block.CreateChild("m");
  collider.SetTag("Box");
  if (round)
    collider.Add<engine::CircleCollider>().SetRadius(width * 0.5f);
  else
    collider.Add<engine::BoxCollider>().SetSize({width, width});
  block.Add<Life>();
}

// A wall: thin, with round ends, so a snake that meets its end slides off to one side. It stands on the line
// between its slot's lane and the lane to the left, fencing lanes off rather than standing in one: a snake
// beside it is in a lane of its own side, and the food of a barrier row, which lies in a lane, is never on it.
// The first slot's wall stands on the field's edge.
void BuildWall(engine::Object& slot) {
  engine::Object& wall = slot.CreateChild("Wall");
  // With slots at -2 to 2 the five walls stand at -2.5, -1.5, -0.5, 0.5 and 1.5.
  wall.GetTransform().SetLocalPosition({-0.5f, 0});
  engine::AddPicture(wall, "snake_blocks/wall", {kWallWidth, 1}, kBlockOrder, true).SetColor(palette::muted);
  auto& piece = wall.Add<RowPiece>();
  piece.width = kWallWidth;
  piece.roundEnds = true;
  engine::Object& collider = wall.CreateChild("Collider");
  // No outline is given to the polygon here; the wall's width and round ends are recorded on its
  // RowPiece.
  collider.Add<engine::PolygonCollider>();
}

void BuildRow(engine::Object& row, RowKind kind) {
  auto& bridge = row.Add<Bridge>();
  // A plain row is the case where both flags are false.
  bridge.isBarrier = kind == RowKind::Barrier;
  bridge.isCircle = kind == RowKind::Circle;
  bridge.food = &RowFoodTemplate();
  bridge.guide = &WaypointTemplate();
  bridge.blockBase = kCircleSize;
  // Made before the slots, so the marker is child 0 and SlotN is child N.
  engine::Object& marker = row.CreateChild("Marker");
  marker.GetTransform().SetLocalPosition({0, 1.3f});  // a circle row keeps it; the others draw their own
  for (int index = 1; index <= 5; ++index) {
    engine::Object& slot = row.CreateChild("Slot" + std::to_string(index));
    // Centres the five lanes on the row: index 1 gives -2, index 3 gives 0, index 5 gives 2.
    slot.GetTransform().SetLocalPosition({static_cast<float>(index - 3), 0});
    if (kind == RowKind::Barrier)
      BuildWall(slot);
    else
      BuildBlock(slot, kind == RowKind::Circle);
  }
}

void BuildSegment(engine::Object& segment, engine::Color colour) {
  // A picture and nothing more: with no collider or body, the tail neither blocks nor is hit.
  engine::AddPicture(segment, "snake_blocks/ball", {0.36f, 0.36f}, kSnakeOrder).SetColor(colour);
}

void BuildFood(engine::Object& food) {
  food.SetTag("Food");
  engine::AddPicture(food, "snake_blocks/ball", {0.3f, 0.3f}, kPickUpOrder).SetColor(palette::coin);
  auto& trigger = food.Add<engine::CircleCollider>();
  // Wider than the ball, whose radius is 0.15, so food is picked up slightly before the head's
  // picture covers it. Being a trigger, it reports the touch without pushing the head.
  trigger.SetRadius(0.2f);
  trigger.SetTrigger(true);
  engine::WorldText& label = Number(food, "Text", 0.26f, kPickUpOrder + 1);
  label.GetObject().GetTransform().SetLocalPosition({0, 0.3f});
  food.Add<Food>();
}

void BuildPower(engine::Object& power, const char* art) {
  // Shares the "Food" tag with real food but has no Food component; the object's name tells the
  // powers apart.
  power.SetTag("Food");
  engine::AddPicture(power, art, {0.5f, 0.5f}, kPickUpOrder);
  auto& trigger = power.Add<engine::CircleCollider>();
  trigger.SetRadius(0.25f);
  trigger.SetTrigger(true);
}

void BuildBurst(engine::Object& effect, engine::Color colour, int count) {
  // Sorted one step under the labels, so a burst does not hide the numbers.
  engine::ParticleSystem& burst = Burst(effect, "burst", colour, count, kLabelOrder - 1);
  burst.Settings().speedMax = 4;
}
}  // namespace

const engine::Template& PlainRowTemplate() {
  static const engine::Template recipe{"Row", [](engine::Object& o) { BuildRow(o, RowKind::Plain); }};
  return recipe;
}

const engine::Template& CircleRowTemplate() {
  static const engine::Template recipe{"CircleRow", [](engine::Object& o) { BuildRow(o, RowKind::Circle); }};
  return recipe;
}

const engine::Template& BarrierRowTemplate() {
  static const engine::Template recipe{"BarrierRow", [](engine::Object& o) { BuildRow(o, RowKind::Barrier); }};
  return recipe;
}

const engine::Template& SegmentTemplate() {
  static const engine::Template recipe{"Segment", [](engine::Object& o) { BuildSegment(o, palette::snake); }};
  return recipe;
}

const engine::Template& SegmentTemplateOfComputer() {
  // Has the same name as the player's segment, so clones of the two cannot be told apart by name.
  static const engine::Template recipe{"Segment", [](engine::Object& o) { BuildSegment(o, palette::race); }};
  return recipe;
}

const engine::Template& RowFoodTemplate() {
  static const engine::Template recipe{"food", BuildFood};
  return recipe;
}

const engine::Template& WaypointTemplate() {
  // A waypoint has no picture or collider, only its AIGuide.
  static const engine::Template recipe{"guide", [](engine::Object& o) { o.Add<AIGuide>(); }};
  return recipe;
}

// The world pushes these into Powers in this order. The variable is called twice because double is
// a keyword; the object's name is still "double", which the clone's name depends on.
const std::array<const engine::Template*, 4>& RowPowerTemplates() {
  static const engine::Template speed{"speed", [](engine::Object& o) { BuildPower(o, "snake_blocks/power_speed"); }};
  static const engine::Template magnet{"magnet", [](engine::Object& o) { BuildPower(o, "snake_blocks/power_magnet"); }};
  static const engine::Template twice{"double", [](engine::Object& o) { BuildPower(o, "snake_blocks/power_score"); }};
  static const engine::Template bomb{"bomb", [](engine::Object& o) { BuildPower(o, "snake_blocks/power_bomb"); }};
  // Points at the four statics above, so they have to be declared first.
  static const std::array<const engine::Template*, 4> all{&speed, &magnet, &twice, &bomb};
  return all;
}

const engine::Template& BlockBurstTemplate() {
  static const engine::Template recipe{"BlockBurst", [](engine::Object& o) { BuildBurst(o, palette::ricochet, 28); }};
  return recipe;
}

const engine::Template& SegmentBurstTemplate() {
  static const engine::Template recipe{"SegmentBurst", [](engine::Object& o) { BuildBurst(o, palette::snake, 14); }};
  return recipe;
}

}  // namespace snake_blocks
