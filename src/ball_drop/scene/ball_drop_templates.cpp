/*
 * Holds the recipes from which the field's pieces are made. Each recipe adds the piece's widget to
 * an empty object, gives it colliders and drawings, and stores references to them in the widget.
 * Blocks and bursts share one recipe per family, told apart by a number that is also cast to the
 * widget's type. MakeFieldTemplates wraps the recipes in templates that live as long as the
 * program and hands out pointers to them.
 */
#include "ball_drop/scene/ball_drop_templates.h"

#include <cmath>
#include <vector>

#include "ball_drop/field/block_widget.h"
#include "ball_drop/field/dot_widget.h"
#include "ball_drop/field/effect_widgets.h"
#include "ball_drop/field/props_widget.h"
#include "ball_drop/field/res.h"
#include "engine/audio/audio_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace ball_drop {
namespace {

using engine::Vec2;

// The shape's collider sits on the turned part; its contacts are the block's.
class BlockContact : public engine::Component {
 public:
  // Set by BuildBlock right after the component is added; a contact is dropped while it refers to
  // nothing.
  engine::Ref<BlockWidget> block;
  void OnContactBegin(const engine::Contact& contact) override {
    if (block) block->OnContactBegin(contact);
  }
};

// Corners of a regular polygon about the origin, counter-clockwise, the first at turn degrees.
// Regular(3, 44, 90) uses the angles 90, 210 and 330 and gives about (0, 44), (-38, -22) and (38,
// -22).
std::vector<Vec2> Regular(int sides, float radius, float turn) {
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i) {
    float a = (turn + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * 3.14159265f / 180.0f;
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  return points;
}

void BuildDot(engine::Object& object) {
  auto& dot = object.Add<DotWidget>();
  auto& body = object.Add<engine::RigidBody>();
  body.SetKind(engine::physics::BodyKind::Dynamic);
  body.SetFixedRotation(true);
  auto& collider = object.Add<engine::CircleCollider>();
  collider.SetRadius(DotWidget::radius);
  // The ball brings no friction and no bounce of its own; the 0.85 restitution is in the blocks'
  // material.
  collider.SetMaterial({.friction = 0, .restitution = 0, .density = 1});
  dot.mRigidbody = &body;
  dot.collider = &collider;
  dot.baseDot = &engine::AddPicture(object, "ball_drop/tex/0-1", {32, 32}, kBallOrder);
  engine::Object& tail = object.CreateChild("trail");
  auto& trail = tail.Add<engine::TrailRenderer>();
  // Order 9, one below the ball's 10, keeps the tail behind the ball.
  trail.SetSortingOrder(kTrailOrder);
  trail.SetMinVertexDistance(0.03f);
  dot.trail = &trail;
}

struct Shape {
  const char* art;
  int sides;  // 0: a circle, 4: a square
};
// A row's place is the block type's number. BuildBlock uses that one number for this table and for
// the cast to BlockType, so rows, enum values and the blocks list in MakeFieldTemplates must keep
// the same order.
constexpr Shape kShapes[] = {{"ball_drop/block_square", 4},
                             {"ball_drop/block_circle", 0},
                             {"ball_drop/block_triangle", 3},
                             {"ball_drop/block_pentagon", 5}};

// The widget sits on the object itself, the art and collider on one child and the number on
// another, so turning the shape leaves the number upright. type must be 0 to 3, as it indexes
// kShapes unchecked.
void BuildBlock(engine::Object& object, int type) {
  auto& block = object.Add<BlockWidget>();
  block.mType = static_cast<BlockWidget::BlockType>(type);
  engine::Object& shape = object.CreateChild("shape");
  block.shape = &shape;
  block.mSprite = &engine::AddPicture(shape, kShapes[type].art, {76, 76}, kBlockOrder);
  engine::physics::Material bounce{.friction = 0, .restitution = 0.85f, .density = 1};
  if (kShapes[type].sides == 0) {
    auto& circle = shape.Add<engine::CircleCollider>();
    circle.SetRadius(36);
    circle.SetMaterial(bounce);
  } else if (kShapes[type].sides == 4) {
    auto& box = shape.Add<engine::BoxCollider>();
    // With the offset the box reaches from -34 to 36 in height and from -36 to 36 in width, just
    // inside the 76-unit picture.
    box.SetSize({72, 70});
    box.SetOffset({0, 1});
    box.SetMaterial(bounce);
  } else {
    auto& polygon = shape.Add<engine::PolygonCollider>();
    int sides = kShapes[type].sides;
    // The turn of 90 puts the first corner at the top. For the pentagon that is (0, 38), which the
    // one-unit shift below brings to (0, 37).
    std::vector<Vec2> points = Regular(sides, sides == 3 ? 44.0f : 38.0f, 90);
    // The triangle's art sits a little low in its box: its centre is the shape's.
    for (Vec2& point : points)
      point.y -= sides == 3 ? -4.0f : 1.0f;
    polygon.SetPoints(points);
    polygon.SetMaterial(bounce);
  }
  shape.Add<BlockContact>().block = &block;
  engine::Object& label = object.CreateChild("label");
  auto& text = label.Add<engine::WorldText>();
  text.SetSize(30);
  text.SetColor(engine::Color::Hex(0x17133A));
  text.SetSortingOrder(kLabelOrder);
  block.labNum = &text;
  if (auto* clips = object.GetEngine().GetSystem<engine::AudioLibrary>())
    block.collideSound = clips->Get("sound/ball_drop/collide_sound");
}

void BuildProp(engine::Object& object) {
  auto& prop = object.Add<PropsWidget>();
  auto& trigger = object.Add<engine::CircleCollider>();
  trigger.SetRadius(28);
  // A trigger reports the overlap without pushing back, so a ball keeps its course through the
  // pick-up.
  trigger.SetTrigger(true);
  const char* looks[] = {"ball_drop/prop_double", "ball_drop/prop_extra"};
  // Both looks are built into every pick-up, "double" at gos[0] and "extra" at gos[1], so one
  // object can serve as either kind.
  for (size_t kind = 0; kind < 2; ++kind) {
    engine::Object& look = object.CreateChild(kind == 0 ? "double" : "extra");
    engine::AddPicture(look, looks[kind], {60, 60}, kBlockOrder);
    prop.gos[kind] = &look;
  }
}

void BuildText(engine::Object& object) {
  auto& widget = object.Add<TextWidget>();
  auto& text = object.Add<engine::WorldText>();
  text.SetSortingOrder(kTextOrder);
  widget.text = &text;
}

void BuildBurst(engine::Object& object, int kind) {
  auto& widget = object.Add<PSWidget>();
  widget.mType = static_cast<PSWidget::PSType>(kind);
  auto& particles = object.Add<engine::ParticleSystem>();
  // A pick-up's burst is lighter than a block's: 12 particles against 18, a top speed of 2.0
  // against 3.2, and no gravity, so it spreads evenly instead of being pulled away.
  const bool pickUp = kind == static_cast<int>(PSWidget::PSType::PROPS_TOUCH);
  particles.SetSettings({.burst = pickUp ? 12 : 18,
                         .lifetimeMin = 0.3f,
                         .lifetimeMax = 0.6f,
                         .speedMin = 1.0f,
                         .speedMax = pickUp ? 2.0f : 3.2f,
                         .gravity = pickUp ? 0.0f : 3.0f,
                         .drag = 2.5f,
                         .sizeMin = 0.06f,
                         .sizeMax = 0.16f,
                         .spinMin = -360,
                         .spinMax = 360});
  particles.SetSortingOrder(kBurstOrder);
  widget.particles = &particles;
}

}  // namespace

// The templates are function statics, built on the first call. The returned struct holds only
// their addresses, which therefore stay valid after the return and are the same on each call.
FieldTemplates MakeFieldTemplates() {
  static const engine::Template dot{Res::GAME_DOT, BuildDot};
  // The lambdas capture nothing; each just fixes the type number that BuildBlock expects, equal to
  // its place in the list.
  static const engine::Template blocks[] = {{Res::GAME_BLOCK_SQUARE, [](engine::Object& o) { BuildBlock(o, 0); }},
                                            {Res::GAME_BLOCK_CIRCLE, [](engine::Object& o) { BuildBlock(o, 1); }},
                                            {Res::GAME_BLOCK_TRIANGLE, [](engine::Object& o) { BuildBlock(o, 2); }},
                                            {Res::GAME_BLOCK_PENTAGON, [](engine::Object& o) { BuildBlock(o, 3); }}};
  static const engine::Template prop{Res::GAME_PROP, BuildProp};
  static const engine::Template text{Res::GAME_TEXT, BuildText};
  static const engine::Template bursts[] = {{Res::GAME_PS_SQUARE, [](engine::Object& o) { BuildBurst(o, 0); }},
                                            {Res::GAME_PS_CIRCLE, [](engine::Object& o) { BuildBurst(o, 1); }},
                                            {Res::GAME_PS_TRIANGLE, [](engine::Object& o) { BuildBurst(o, 2); }},
                                            {Res::GAME_PS_PENTAGON, [](engine::Object& o) { BuildBurst(o, 3); }},
                                            {Res::GAME_PS_PROPS, [](engine::Object& o) { BuildBurst(o, 4); }}};
  FieldTemplates templates;
  templates.dot = &dot;
  for (size_t i = 0; i < 4; ++i)
    templates.blocks[i] = &blocks[i];
  templates.prop = &prop;
  templates.text = &text;
  for (size_t i = 0; i < 5; ++i)
    templates.bursts[i] = &bursts[i];
  return templates;
}

}  // namespace ball_drop
