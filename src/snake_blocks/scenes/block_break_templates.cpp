/*
 * Holds the recipes for the objects of the block-break field. Each public function returns a
 * static Template that pairs a name with a builder; it is made at the first call and shared
 * afterwards, so callers may keep its address. The builders give a new object its picture,
 * collider and, where it has them, tag and behaviour. Blocks and bars get solid colliders, while
 * food, diamonds and powers get triggers, which the snake passes through.
 */
#include "snake_blocks/scenes/block_break_templates.h"

#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "hub_services/look/palette.h"
#include "snake_blocks/block_break/auto_destroy.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/block_break/food_behavior.h"
#include "snake_blocks/block_break/hit_box_behavior.h"
#include "snake_blocks/scenes/art.h"

namespace snake_blocks {

namespace {
namespace palette = hub_services::look::palette;
constexpr float kPartRadius = 0.15f;

void BuildPart(engine::Object& part) {
  part.SetLayer(kPartLayer);
  engine::AddPicture(part, "snake_blocks/ball", {2 * kPartRadius, 2 * kPartRadius}, kSnakeOrder);
  auto& body = part.Add<engine::RigidBody>();
  body.SetKind(engine::physics::BodyKind::Dynamic);
  // Without gravity a part doesn't sink down the field, and with fixed rotation a glancing hit
  // can't set it spinning.
  body.SetGravityScale(0);
  body.SetFixedRotation(true);
  // Mass times damping near 1: a drag of one unit moves the head about one unit, and it stops with the finger.
  body.SetDamping(14, 0);
  part.Add<engine::CircleCollider>().SetRadius(kPartRadius);
  part.Add<HitBoxBehavior>();
}

void BuildBlock(engine::Object& block) {
  Columns columns = ColumnsOf(block.GetEngine());
  // A block covers two column steps less 4 percent. With a step of 0.5 the side is 0.96, so blocks
  // two steps apart leave a gap of 0.04.
  float side = 2 * columns.step * 0.96f;
  block.SetTag("SimpleBox");
  engine::AddPicture(block, "snake_blocks/block", {side, side}, kBlockOrder, true);
  block.Add<engine::BoxCollider>().SetSize({side, side});
  engine::WorldText& label = Number(block, "Text", side * 0.42f, kBlockOrder + 1, palette::ink);
  label.GetObject().GetTransform().SetLocalPosition({0, 0.02f});
  Burst(block, "burst", palette::snake, 24, kBlockOrder + 2);
  engine::ParticleSystem& smoke = Burst(block, "smoke", palette::muted, 16, kBlockOrder + 3);
  // Burst sets a top speed of 3.5 for all its squares; the lower limit keeps the smoke closer to
  // the block.
  smoke.Settings().speedMax = 1.5f;
  // A side bar hangs below the block's right edge; the block keeps about one in six of them.
  float length = 2.2f;
  float half = 0.035f;  // of the bar's width
  engine::Object& bar = block.CreateChild("Bar");
  bar.SetTag("Bar");
  // The bar's middle lies one step to the right and half a side plus half a length down. With a
  // step of 0.5 that is x 0.5, in the middle of the gap between blocks, and y -1.58, so its top
  // end meets the block's lower edge at -0.48.
  bar.GetTransform().SetLocalPosition({columns.step, -side * 0.5f - length * 0.5f});
  engine::AddPicture(bar, "snake_blocks/wall", {2 * half, length}, kBlockOrder, true).SetColor(palette::muted);
  // Its lower end comes to a point a little off its middle: a head that climbs into it square is turned aside,
  // where a flat end would hold it there for good.
  bar.Add<engine::PolygonCollider>().SetPoints({{-half, -length * 0.5f + half},
                                                {half * 0.3f, -length * 0.5f},
                                                {half, -length * 0.5f + half},
                                                {half, length * 0.5f},
                                                {-half, length * 0.5f}});
  bar.Add<AutoDestroyBar>();
  block.Add<AutoDestroy>();
}

void BuildFood(engine::Object& food) {
  food.SetTag("Food");
  engine::AddPicture(food, "snake_blocks/ball", {0.32f, 0.32f}, kPickUpOrder).SetColor(palette::snake);
  auto& trigger = food.Add<engine::CircleCollider>();
  // The ball's picture has a radius of 0.16, so the trigger reaches 0.02 beyond what is seen.
  trigger.SetRadius(0.18f);
  trigger.SetTrigger(true);
  engine::WorldText& label = Number(food, "Text", 0.26f, kPickUpOrder + 1);
  label.GetObject().GetTransform().SetLocalPosition({0, 0.3f});
  food.Add<FoodBehavior>();
}

void BuildPickUp(engine::Object& pickUp, const char* tag, const char* art, float size) {
  pickUp.SetTag(tag);
  engine::AddPicture(pickUp, art, {size, size}, kPickUpOrder);
  auto& trigger = pickUp.Add<engine::CircleCollider>();
  // The trigger is as wide as the picture: a diamond of size 0.4 gets a radius of 0.2, a power of
  // 0.5 gets 0.25.
  trigger.SetRadius(size * 0.5f);
  trigger.SetTrigger(true);
  pickUp.Add<AutoDestroyBar>();
}
}  // namespace

const engine::Template& PartTemplate() {
  static const engine::Template recipe{"Part", BuildPart};
  return recipe;
}

const engine::Template& BlockTemplate() {
  static const engine::Template recipe{"SimpleBox", BuildBlock};
  return recipe;
}

const engine::Template& BlockFoodTemplate() {
  static const engine::Template recipe{"Food", BuildFood};
  return recipe;
}

const engine::Template& DiamondTemplate() {
  // A builder receives only the new object, so the lambda supplies the tag, picture and size that
  // BuildPickUp needs.
  static const engine::Template recipe{"Diamond",
                                       [](engine::Object& o) { BuildPickUp(o, "Diamond", "common/diamond", 0.4f); }};
  return recipe;
}

// The kind must be 0 to 3. Any other value makes at() throw, a negative one too, since the cast
// turns it into a huge index. A recipe's name is not its tag: kind 0 is named "magnet" and its
// object is tagged "Mpower".
const engine::Template& BlockPowerTemplate(int kind) {
  static const std::array<engine::Template, 4> recipes{{
      {"magnet", [](engine::Object& o) { BuildPickUp(o, "Mpower", "snake_blocks/power_magnet", 0.5f); }},
      {"bomb", [](engine::Object& o) { BuildPickUp(o, "Dpower", "snake_blocks/power_bomb", 0.5f); }},
      {"speed", [](engine::Object& o) { BuildPickUp(o, "Speed", "snake_blocks/power_speed", 0.5f); }},
      {"score", [](engine::Object& o) { BuildPickUp(o, "Score", "snake_blocks/power_score", 0.5f); }},
  }};
  return recipes.at(static_cast<size_t>(kind));
}

}  // namespace snake_blocks
