/*
 * Defines how a snake segment and the fruit are built. Each recipe is made once, on first use, and
 * lives until the program ends, so GameMa can keep a plain pointer to it and create objects from
 * it at will. The tags tie the objects to other code: DetectPlayer reacts to "Player", and
 * ShowGameOver looks up "Fruit" to remove it.
 */
#include "grid_snake/grid_snake_templates.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "grid_snake/snake_die.h"

namespace grid_snake {
namespace {

// Smaller than the 0.25 between cells, so segments in neighbouring cells stay 0.03 apart.
constexpr float kSegmentSize = 0.22f;

}  // namespace

const engine::Template& SegmentTemplate() {
  static const engine::Template recipe{"Segment", [](engine::Object& segment) {
                                         segment.SetTag("Player");
                                         segment.SetLayer(kSegmentLayer);
                                         engine::AddPicture(segment, "grid_snake/body", {kSegmentSize, kSegmentSize},
                                                            20)
                                             .SetColor(engine::Color::Black());
                                         // Moved cell by cell by the game until the death lets the body go. A segment
                                         // weighs 1, so that the death's throw is in units a second.
                                         auto& body = segment.Add<engine::RigidBody>();
                                         body.SetKind(engine::physics::BodyKind::Kinematic);
                                         body.SetFixedRotation(true);
                                         auto& box = segment.Add<engine::BoxCollider>();
                                         box.SetSize({kSegmentSize, kSegmentSize});
                                         // Mass is density times area: 0.22 * 0.22 = 0.0484, and 1
                                         // / 0.0484 is about 20.66, which together give 1. A new
                                         // box size has to go into both lines.
                                         box.SetMaterial({.density = 1 / (kSegmentSize * kSegmentSize)});
                                         segment.Add<SnakeDie>();
                                       }};
  return recipe;
}

const engine::Template& FruitTemplate() {
  static const engine::Template recipe{"Fruit", [](engine::Object& fruit) {
                                         fruit.SetTag("Fruit");
                                         // The fruit gets no collider, because MoveSnakeHead
                                         // detects eating by comparing cells.
                                         engine::AddPicture(fruit, "grid_snake/fruit", {0.25f, 0.25f}, 15);
                                       }};
  return recipe;
}

}  // namespace grid_snake
