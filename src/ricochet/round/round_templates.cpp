/*
 * Builds the board's object templates in code: each is a path and a builder function that equips
 * an object with colliders, pictures, sounds and behaviour. RegisterRoundTemplates is the way in;
 * it fills a Shared with the burst effect and the clips, then registers bricks, supporters and
 * ships in turn. The builders capture copies rather than references to locals, because the
 * template library holds them after registration has returned. The projectile and the balls are
 * registered before the ships, whose builders keep pointers to them.
 */
#include "ricochet/round/round_templates.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/support/ascii_case.h"
#include "framework/core/particle_system_player.h"
#include "framework/core/template_library.h"
#include "framework/tween/tweener.h"
#include "framework/ui/floating/floating_digit_driver.h"
#include "framework/ui/widgets/sprite_text.h"
#include "ricochet/round/ball.h"
#include "ricochet/round/cell_functions.h"
#include "ricochet/round/cell_ids.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/fader.h"
#include "ricochet/round/layers.h"
#include "ricochet/round/motor.h"
#include "ricochet/round/rotator.h"
#include "ricochet/round/sfx.h"
#include "ricochet/round/space_ship.h"
#include "ricochet/round/supporter.h"

namespace Ricochet {
namespace {

using engine::Object;
using engine::Vec2;

// Sorting layers of the board, back to front.
constexpr int kCellLayer = 2;
constexpr int kBallLayer = 3;
constexpr int kEffectLayer = 4;
// Pop-up digits get the highest layer, so sparks on the effect layer do not cover them.
constexpr int kPopUpLayer = 5;

// Holds nothing but the engine pointer, so each builder can carry its own cheap copy. Many
// builders look up sprites while they build, so the engine must outlive them. Without a sprite
// library Sprite returns null, and registration carries on with that null.
struct Looks {
  engine::Engine* engine = nullptr;
  const engine::Sprite* Sprite(const std::string& name) const {
    auto* library = engine->GetSystem<engine::SpriteLibrary>();
    return library ? library->Get("ricochet/" + name) : nullptr;
  }
  // FindSfx checks the disk for the file and logs a missing one. Call this while registering, as
  // the code below does, and not inside a builder, where the check would be repeated on each
  // build.
  const engine::AudioClip* Clip(const std::string& name) const { return FindSfx(*engine, "sound/ricochet/" + name); }
};

// The template's own name is what follows the first slash: "Cell/1_Brick" is named "1_Brick". A
// path without a slash keeps its whole text, because npos + 1 wraps to 0. The ship builders hold
// on to the returned pointer, so a registered template has to stay in place while later ones are
// added.
const engine::Template* Register(const std::string& path, std::function<void(Object&)> build) {
  QIB::TemplateLibrary::Register(path, {path.substr(path.find('/') + 1), std::move(build)});
  return QIB::TemplateLibrary::Find(path);
}

// Each picture gets a child of its own, so it can be moved, turned or scaled without disturbing
// the collider on the root. The order settles what covers what within a cell: flames at -1, a
// brick's body at 0, marks and arrows at 1, the flash at 2, the cover at 4 and the digits at 5.
engine::SpriteRenderer& AddSprite(Object& parent, const char* name, const engine::Sprite* sprite, int order,
                                  engine::Color colour = engine::Color::White()) {
  Object& child = parent.CreateChild(name);
  auto& renderer = child.Add<engine::SpriteRenderer>();
  renderer.SetSprite(sprite);
  renderer.SetColor(colour);
  renderer.SetSortingLayer(kCellLayer);
  renderer.SetSortingOrder(order);
  return renderer;
}

// The end colour is the start colour with alpha 0, so sparks fade out without changing hue. The
// longest spark lives 0.6 seconds, inside the 0.8 second duration; keep lifetimeMax below duration
// when tuning, or the effect could end with sparks still showing.
engine::ParticleSystem& AddBurst(Object& object, const engine::Sprite* spark, engine::Color colour, int burst) {
  auto& ps = object.Add<engine::ParticleSystem>();
  ps.SetSettings({.sprite = spark,
                  .burst = burst,
                  .duration = 0.8f,  // the effect's life: its last spark is gone by then
                  .lifetimeMin = 0.3f,
                  .lifetimeMax = 0.6f,
                  .speedMin = 1.5f,
                  .speedMax = 4,
                  .drag = 2,
                  .sizeMin = 0.12f,
                  .sizeMax = 0.26f,
                  .startColour = colour,
                  .endColour = colour.WithAlpha(0)});
  ps.SetSortingLayer(kEffectLayer);
  return ps;
}

// The defaults describe a silent burst of 20 sparks in all directions, so a caller names only what
// differs. Designated initialisers must follow the order of these fields.
struct EffectLook {
  engine::Color colour;
  int burst = 20;
  float spread = 360;
  const engine::AudioClip* sound = nullptr;
};

// The spread is set after AddBurst, since AddBurst replaces the whole settings block and takes no
// spread of its own. Setting it earlier would lose it.
const engine::Template* EffectTemplate(const Looks& looks, const std::string& name, const EffectLook& look) {
  const engine::Sprite* spark = looks.Sprite("spark");
  return Register("Fx/" + name, [spark, look](Object& root) {
    auto& ps = AddBurst(root, spark, look.colour, look.burst);
    ps.Settings().spread = look.spread;
    root.Add<Marmote::Vfx::ParticleSystemPlayer>().m_sfxClip = look.sound;
  });
}

// The durability label: digit pictures centred on a point of the cell, tinted in the ink of its band.
QIB::UI::SpriteText& AddDigits(Object& root, const Looks& looks, Vec2 at, float scale) {
  // Position and scale belong to the label object, so the digits beneath it follow. Callers can
  // therefore shift or shrink the whole number afterwards, as the bombs and the boss do.
  Object& label = root.CreateChild("Label");
  label.GetTransform().SetLocalPosition(at);
  label.GetTransform().SetLocalScale(scale);
  auto& digits = label.Add<QIB::UI::SpriteText>();
  for (size_t digit = 0; digit < digits.m_refSprites.size(); ++digit)
    digits.m_refSprites[digit] = looks.Sprite("digit_" + std::to_string(digit));
  // The one digit renderer made here is handed over as m_refRenderer. Its order of 5 is above the
  // cover's 4, so the number stays readable on a covered brick.
  Object& ones = label.CreateChild("Place0");
  auto& renderer = ones.Add<engine::SpriteRenderer>();
  renderer.SetColor(engine::Color::Hex(0x17133A));
  renderer.SetSortingLayer(kCellLayer);
  renderer.SetSortingOrder(5);
  digits.m_refRenderer = renderer;
  return digits;
}

// Must be complete before the bricks are registered: their builders copy it, so a field filled
// later would not reach them. The pointers are borrowed, not owned.
struct Shared {
  const engine::Template* burst = nullptr;
  const engine::AudioClip* hit = nullptr;
  const engine::AudioClip* destroy = nullptr;
  const engine::AudioClip* covered = nullptr;
};

// The parts every destroyable shares: collider and fader on the root, sprite, flash, label.
template <class T>
T& BuildDestroyable(Object& root, const Looks& looks, const Shared& shared, int id, const char* sprite, Vec2 slots) {
  root.SetLayer(Layers::kDestroyable);
  auto& box = root.Add<engine::BoxCollider>();
  // The box is 4% smaller than the slots it fills, which leaves a narrow gap between neighbours: a
  // 2x2 brick is 1.92 wide and the 3x3 boss 2.88.
  box.SetSize({0.96f * slots.x, 0.96f * slots.y});
  // Full restitution without friction lets a ball leave with the speed it came in with, changing
  // only its direction.
  box.SetMaterial({.friction = 0, .restitution = 1});
  auto& cell = root.Add<T>();
  cell.m_id = id;
  cell.m_width = static_cast<std::int32_t>(slots.x);
  cell.m_height = static_cast<std::int32_t>(slots.y);
  cell.m_renderer = AddSprite(root, "Sprite", looks.Sprite(sprite), 0);
  cell.m_hitRenderer = AddSprite(root, "Flash", looks.Sprite("flash"), 2);
  // The flash: bright at once, then gone in the cell's hit time.
  auto& fade = cell.m_hitRenderer->GetObject().template Add<QIB::Tween::AlphaTweener>();
  fade.from = 0.9f;
  fade.to = 0;
  // The width alone sets the scale, which fits because the cells wider than one slot, 2x2 and 3x3,
  // are square. A wide, flat cell would need a scale for each axis.
  if (slots.x > 1) cell.m_hitRenderer->GetTransform().SetLocalScale(slots.x);
  cell.m_durabilityText = AddDigits(root, looks, {0, 0}, slots.x > 1 ? 1.4f : 1);
  cell.m_sortingLayerId = kCellLayer;
  // These orders repeat the ones passed to AddSprite above; change both together.
  cell.m_sortingElements = {{cell.m_renderer.Get(), 0}, {cell.m_hitRenderer.Get(), 2}};
  cell.m_destroyFxTemplate = shared.burst;
  cell.m_hitSfx = shared.hit;
  cell.m_destroySfx = shared.destroy;
  cell.m_coveredSfx = shared.covered;
  root.Add<Provider::Score>();
  root.Add<Action::Fader>();
  return cell;
}

// The circle is a trigger, so a ball passes through it instead of bouncing as it does off a
// destroyable. No label, flash or score is added here; each caller adds the component that gives
// the supporter its effect.
Supporter& BuildSupporter(Object& root, const Looks& looks, int id, const char* sprite, float radius = 0.32f) {
  root.SetLayer(Layers::kSupporter);
  auto& circle = root.Add<engine::CircleCollider>();
  circle.SetRadius(radius);
  circle.SetTrigger(true);
  auto& cell = root.Add<Supporter>();
  cell.m_id = id;
  cell.m_cellCategory = CellCategory::Supporter;
  cell.m_renderer = AddSprite(root, "Sprite", looks.Sprite(sprite), 1);
  cell.m_sortingLayerId = kCellLayer;
  cell.m_sortingElements = {{cell.m_renderer.Get(), 1}};
  root.Add<Action::Fader>();
  return cell;
}

void RegisterBricks(const Looks& looks, const Shared& shared) {
  // The number in the path has to agree with the id given to the cell, as the header promises
  // paths of the form "Cell/<id>_<name>". The loops further down avoid a mismatch by making the
  // path from the id.
  Register("Cell/1_Brick", [=](Object& root) {
    BuildDestroyable<Brick>(root, looks, shared, CellId::Brick, "brick", {1, 1});
  });
  Register("Cell/3_Brick2x2", [=](Object& root) {
    BuildDestroyable<Brick>(root, looks, shared, CellId::Brick2x2, "brick_2x2", {2, 2});
  });
  // Triangles: the right angle at a corner; the outline and the picture turn together, the label stays upright.
  const int corners[] = {CellId::TriangleLowerLeft, CellId::TriangleLowerRight, CellId::TriangleUpperRight,
                         CellId::TriangleUpperLeft};
  for (int turn = 0; turn < 4; ++turn) {
    int id = corners[turn];
    // Put together by hand, because BuildDestroyable would add a box collider where a three-point
    // outline is needed. There is no flash child either, so m_hitRenderer stays unset on these
    // bricks and code that uses it cannot count on it.
    Register("Cell/" + std::to_string(id) + "_Triangle", [=](Object& root) {
      root.SetLayer(Layers::kDestroyable);
      const Vec2 base[3] = {{-0.48f, -0.48f}, {0.48f, -0.48f}, {-0.48f, 0.48f}};
      std::vector<Vec2> points;
      for (Vec2 p : base) {
        // Each pass turns the point a quarter turn anticlockwise. With turn 1 the right angle at
        // (-0.48, -0.48) moves to (0.48, -0.48), the lower right, so corners[] must keep its
        // anticlockwise order starting from the lower left.
        Vec2 q = p;
        for (int k = 0; k < turn; ++k)
          q = {-q.y, q.x};
        points.push_back(q);
      }
      auto& polygon = root.Add<engine::PolygonCollider>();
      polygon.SetPoints(points);
      polygon.SetMaterial({.friction = 0, .restitution = 1});
      auto& cell = root.Add<Brick>();
      cell.m_id = id;
      cell.m_renderer = AddSprite(root, "Sprite", looks.Sprite("triangle"), 0);
      // Comes to plus 90 degrees for each turn, the same way the outline was turned: turn 1 gives
      // 90 and turn 3 gives 270.
      cell.m_renderer->GetTransform().SetLocalRotation(-90.0f * static_cast<float>(turn) * -1.0f);
      // The mean of the corners lies inside the solid half, for turn 0 at (-0.16, -0.16). The
      // cell's own centre would put the number right on the slanted edge.
      Vec2 centroid = (points[0] + points[1] + points[2]) * (1.0f / 3.0f);
      cell.m_durabilityText = AddDigits(root, looks, centroid, 0.8f);
      cell.m_sortingLayerId = kCellLayer;
      cell.m_sortingElements = {{cell.m_renderer.Get(), 0}};
      cell.m_destroyFxTemplate = shared.burst;
      cell.m_hitSfx = shared.hit;
      cell.m_destroySfx = shared.destroy;
      root.Add<Provider::Score>();
      root.Add<Action::Fader>();
    });
  }
  for (auto [id, atStart] : {std::pair{CellId::CoveredBrick, true}, std::pair{CellId::LateCoveredBrick, false}}) {
    Register("Cell/" + std::to_string(id) + "_CoveredBrick", [=](Object& root) {
      auto& cell = BuildDestroyable<Brick>(root, looks, shared, id, "brick", {1, 1});
      // The two kinds differ only in their id and in whether they start covered. The cover lies
      // over the body and the flash but under the digits.
      cell.m_coverable = true;
      cell.m_coveredAtStart = atStart;
      cell.m_coverRenderer = AddSprite(root, "Cover", looks.Sprite("cover"), 4);
      cell.m_cellCategory = CellCategory::Gimmick;
    });
  }
  Register("Cell/13_RotatingBrick", [=](Object& root) {
    auto& cell = BuildDestroyable<Brick>(root, looks, shared, CellId::RotatingBrick, "brick", {1, 1});
    cell.m_cellCategory = CellCategory::Gimmick;
    AddSprite(root, "Rotor", looks.Sprite("rotor"), 1).GetTransform().SetLocalPosition({0.28f, 0.28f});
    // With no anchor set the rotator turns the root itself, and with it the pictures and the
    // label. At 40 degrees a second a full turn takes 9 seconds. The direction keeps its default,
    // Random, and is drawn anew on each enable.
    auto& rotator = root.Add<Action::Rotator>();
    rotator.m_speed = 40;
  });
  struct MotorKind {
    int id;
    Action::Motor::Direction direction;
  };
  for (MotorKind kind : {MotorKind{CellId::MotorHorizontal, Action::Motor::Direction::Horizontal},
                         MotorKind{CellId::MotorVertical, Action::Motor::Direction::Vertical},
                         MotorKind{CellId::MotorOnewayHorizontal, Action::Motor::Direction::OnewayHorizontal},
                         MotorKind{CellId::MotorOnewayVertical, Action::Motor::Direction::OnewayVertical}}) {
    Register("Cell/" + std::to_string(kind.id) + "_Motor", [=](Object& root) {
      auto& cell = BuildDestroyable<Brick>(root, looks, shared, kind.id, "brick", {1, 1});
      cell.m_cellCategory = CellCategory::Moving;
      bool vertical = kind.direction == Action::Motor::Direction::Vertical ||
                      kind.direction == Action::Motor::Direction::OnewayVertical;
      auto& arrows = AddSprite(root, "Arrows", looks.Sprite("motor_arrows"), 1);
      arrows.GetTransform().SetLocalPosition({0, -0.3f});
      if (vertical) arrows.GetTransform().SetLocalRotation(90);
      // m_transform is left unset, so the motor moves the whole cell and not just a part of it.
      auto& motor = root.Add<Action::Motor>();
      motor.m_direction = kind.direction;
      motor.m_range = vertical ? 1 : 2;
      motor.m_minSpeed = 0.6f;
      motor.m_maxSpeed = 1.0f;
      motor.m_startToRightOrDown = !vertical;  // a vertical motor first climbs, away from the fail line
      // The flames sit 0.62 from the centre, beyond the brick's half width of 0.48, and at order
      // -1 they are drawn behind it. Their turn follows their side, 0 below, 90 right, 180 above
      // and -90 left, so the same picture faces outward everywhere.
      Object& upLeft = AddSprite(root, "FlameA", looks.Sprite("flame"), -1).GetObject();
      Object& downRight = AddSprite(root, "FlameB", looks.Sprite("flame"), -1).GetObject();
      upLeft.GetTransform().SetLocalPosition(vertical ? Vec2{0, 0.62f} : Vec2{-0.62f, 0});
      upLeft.GetTransform().SetLocalRotation(vertical ? 180.0f : -90.0f);
      downRight.GetTransform().SetLocalPosition(vertical ? Vec2{0, -0.62f} : Vec2{0.62f, 0});
      downRight.GetTransform().SetLocalRotation(vertical ? 0.0f : 90.0f);
      motor.m_engineUpOrLeft = upLeft;
      motor.m_engineDownOrRight = downRight;
    });
  }
  struct BombKind {
    int id;
    Function::EffectiveRange range;
    const char* mark;
  };
  for (BombKind kind : {BombKind{CellId::BombHorizontal, Function::EffectiveRange::Horizontal, "bomb_h"},
                        BombKind{CellId::BombVertical, Function::EffectiveRange::Vertical, "bomb_v"},
                        BombKind{CellId::BombCross, Function::EffectiveRange::Cross, "bomb_cross"},
                        BombKind{CellId::BombRange, Function::EffectiveRange::Range, "bomb_range"}}) {
    Register("Cell/" + std::to_string(kind.id) + "_Bomb", [=](Object& root) {
      auto& cell = BuildDestroyable<Brick>(root, looks, shared, kind.id, "brick", {1, 1});
      cell.m_cellCategory = CellCategory::Functional;
      // The mark keeps to the upper left and the number to the lower right, so neither hides the other.
      engine::Transform& mark = AddSprite(root, "Mark", looks.Sprite(kind.mark), 1).GetTransform();
      mark.SetLocalScale(0.62f);
      mark.SetLocalPosition({-0.12f, 0.12f});
      // This has to come after BuildDestroyable, which places the label in the centre at full
      // size.
      cell.m_durabilityText->GetTransform().SetLocalPosition({0.25f, -0.27f});
      cell.m_durabilityText->GetTransform().SetLocalScale(0.7f);
      auto& bomb = root.Add<Function::Bomb>();
      bomb.m_effectiveRange = kind.range;
      bomb.m_range = 1;
    });
  }
  Register("Cell/31_Boss", [=](Object& root) {
    auto& cell = BuildDestroyable<Brick>(root, looks, shared, CellId::Boss, "boss", {3, 3});
    cell.m_cellCategory = CellCategory::Boss;
    // The boss's box reaches 1.44 down from its centre, so at -1.05 the number lies in the lowest
    // of its three rows and leaves the middle of the picture free.
    cell.m_durabilityText->GetTransform().SetLocalPosition({0, -1.05f});
    cell.m_durabilityText->m_refRenderer->SetColor(engine::Color::White());
    cell.m_useTextColor = false;
  });
}

void RegisterSupporters(const Looks& looks) {
  Register("Cell/2_ExtraBall", [=](Object& root) {
    auto& cell = BuildSupporter(root, looks, CellId::ExtraBall, "extra_ball");
    cell.m_immediatelyExtinction = true;  // pays once, for the first ball through
    root.Add<Provider::Life>();
  });
  Register("Cell/4_Coin", [=](Object& root) {
    auto& cell = BuildSupporter(root, looks, CellId::Coin, "coin");
    cell.m_immediatelyExtinction = true;
    root.Add<Provider::Money>();
  });
  Register("Cell/5_WarpIn", [=](Object& root) {
    BuildSupporter(root, looks, CellId::WarpIn, "warp_in");
    root.Add<Function::Warp>().m_warpType = Function::Warp::WarpType::In;
  });
  Register("Cell/6_WarpOut", [=](Object& root) {
    BuildSupporter(root, looks, CellId::WarpOut, "warp_out");
    root.Add<Function::Warp>().m_warpType = Function::Warp::WarpType::Out;
  });
  // The builder copies these three values. The sprite name is a pointer to a string literal, which
  // lives as long as the program, so keeping the bare pointer is enough; the same goes for the
  // names in the bomb and ability tables.
  for (auto [id, range, sprite] :
       {std::tuple{CellId::StrikerHorizontal, Function::EffectiveRange::Horizontal, "striker_h"},
        std::tuple{CellId::StrikerVertical, Function::EffectiveRange::Vertical, "striker_v"}}) {
    Register("Cell/" + std::to_string(id) + "_Striker", [=](Object& root) {
      BuildSupporter(root, looks, id, sprite);
      auto& striker = root.Add<Function::Striker>();
      striker.m_effectiveRange = range;
    });
  }
  Register("Cell/24_Shifter", [=](Object& root) {
    BuildSupporter(root, looks, CellId::ShifterRandom, "shifter").m_renderer->GetTransform().SetLocalRotation(0);
    root.Add<Function::Shifter>();
  });
  Register("Cell/25_ShifterUp", [=](Object& root) {
    auto& cell = BuildSupporter(root, looks, CellId::ShifterUp, "shifter");
    auto& shifter = root.Add<Function::Shifter>();
    shifter.m_refDirection = cell.m_renderer->GetObject();
    shifter.m_random = true;
    shifter.m_spreadRange = 30;
  });
  struct AbilityKind {
    int id;
    Ball::Ability ability;
    int value;
    const char* sprite;
  };
  // A new ability needs only a row here, provided its id is not used by another cell, because the
  // id alone makes the path differ.
  for (AbilityKind kind : {AbilityKind{CellId::AbilityPowerUp, Ball::Ability::PowerUp, 1, "ability_power"},
                           AbilityKind{CellId::AbilityFullPower, Ball::Ability::FullPower, 1, "ability_full"},
                           AbilityKind{CellId::AbilityReflect, Ball::Ability::Reflect, 1, "ability_reflect"},
                           AbilityKind{CellId::AbilitySizeUp, Ball::Ability::SizeUp, 150, "ability_big"},
                           AbilityKind{CellId::AbilitySizeDown, Ball::Ability::SizeDown, 60, "ability_small"}}) {
    Register("Cell/" + std::to_string(kind.id) + "_Ability", [=](Object& root) {
      BuildSupporter(root, looks, kind.id, kind.sprite);
      auto& ability = root.Add<Function::Ability>();
      ability.m_ability = kind.ability;
      ability.m_value = kind.value;
    });
  }
}

// A ball of the volley, drawn plainly with the given picture and with the ability pictures otherwise.
const engine::Template* RegisterBall(const Looks& looks, const std::string& path, const engine::Sprite* plain) {
  // Entries 1 to 3 have pictures of their own. The others repeat the plain one, so that no index
  // is left without an entry.
  std::array<const engine::Sprite*, 8> sprites{
      plain, looks.Sprite("ball_power"), looks.Sprite("ball_full"), looks.Sprite("ball_reflect"), plain, plain, plain,
      plain};
  const engine::AudioClip* bounce = looks.Clip("ball_bounce");
  // The pictures and the clip were looked up before this point, so building a ball needs no
  // lookup.
  return Register(path, [=](Object& root) {
    root.SetLayer(Layers::kBall);
    root.Add<engine::RigidBody>().SetKind(engine::physics::BodyKind::Swept);
    auto& circle = root.Add<engine::CircleCollider>();
    circle.SetRadius(0.17f);
    circle.SetMaterial({.friction = 0, .restitution = 1});
    auto& ball = root.Add<Ball>();
    Object& look = root.CreateChild("Sprite");
    auto& renderer = look.Add<engine::SpriteRenderer>();
    renderer.SetSprite(plain);
    renderer.SetSortingLayer(kBallLayer);
    ball.m_renderer = renderer;
    ball.m_sprites = sprites;
    ball.m_bounceSfx = bounce;
  });
}

using SpawnTable = std::array<std::int32_t, 99>;
using Slot = std::function<std::int32_t(int row, int column)>;

// A skill pattern from a rule that gives each slot (row 0 at the bottom) its wave, or 0 for none.
SpawnTable Pattern(const Slot& wave) {
  // Row by row from the bottom, with index row * 9 + column: row 5, column 4 is entry 49, the
  // middle of the 99. The rule runs only while registering; the ship's builder keeps just the
  // finished table.
  SpawnTable table{};
  for (int row = 0; row < 11; ++row)
    for (int column = 0; column < 9; ++column)
      table[static_cast<size_t>(row) * 9 + static_cast<size_t>(column)] = wave(row, column);
  return table;
}

int Distance(int a, int b) {
  return a > b ? a - b : b - a;
}

struct ShipLook {
  const char* type;  // the template's and the pictures' name
  std::uint32_t colour;
  Slot wave;
};

// The five ships: each its own picture, ball, colour and skill pattern.
std::vector<ShipLook> ShipLooks() {
  // The first entry also serves as the default ship, so reordering the list changes that one too.
  // Arrow fills columns 1, 4 and 7 with waves 1 to 11, one for each row. Nova leaves row 0 empty
  // and gives rows 1 and 2 wave 1, rows 3 and 4 wave 2.
  return {
      // A chevron over the lower half, in three waves from the middle out.
      {"Falcon", 0x9478FF,
       [](int row, int column) {
         // Columns 3 to 5 are at most 1 from the middle and get wave 1, the next two on either
         // side wave 2, and the outermost columns wave 3. The parity test leaves out every other
         // slot, so column 4 uses rows 2, 4 and 6 and column 3 uses rows 1, 3 and 5.
         int fromMiddle = Distance(column, 4);
         return row >= 1 && row <= 6 && (row + fromMiddle) % 2 == 0 ? 1 + fromMiddle / 2 : 0;
       }},
      // Three lanes struck from the bottom up.
      {"Arrow", 0x5C9BFF, [](int row, int column) { return column % 3 == 1 ? row + 1 : 0; }},
      // Rings closing on the middle, the outer ring first.
      {"Comet", 0x35D99A,
       [](int row, int column) {
         // Ring 5 exists only in rows 0 and 10 and gets wave 1; ring 1 gets wave 5. The centre
         // slot is skipped, as 5 + 4 is odd, so wave 6 does not occur.
         int ring = std::max(Distance(row, 5), Distance(column, 4));
         return (row + column) % 2 == 0 ? 6 - ring : 0;
       }},
      // Every slot of the four lowest rows, in two waves.
      {"Nova", 0xFF8A3D, [](int row, int) { return row >= 1 && row <= 4 ? (row + 1) / 2 : 0; }},
      // A cross and both diagonals from the centre out.
      {"Aster", 0xFF5CA8,
       [](int row, int column) {
         // The centre gets wave 1. The arms run on to wave 5 at the sides and wave 6 at the top
         // and bottom, while the diagonals end at wave 5 in rows 1 and 9.
         int dr = Distance(row, 5), dc = Distance(column, 4);
         return row == 5 || column == 4 || dr == dc ? 1 + std::max(dr, dc) : 0;
       }},
  };
}

void RegisterShips(const Looks& looks) {
  const engine::Sprite* star = looks.Sprite("projectile");
  const engine::AudioClip* fire = looks.Clip("projectile_fire");
  const engine::AudioClip* hit = looks.Clip("projectile_hit");
  // Comes before the ships, because each ship's builder copies this pointer.
  const engine::Template* projectile = Register("Ricochet/Projectile", [=](Object& root) {
    auto& shot = root.Add<Projectile>();
    shot.m_fireSfx = fire;
    shot.m_hitSfx = hit;
    auto& sprite = root.Add<engine::SpriteRenderer>();
    sprite.SetSprite(star);
    sprite.SetSortingLayer(kEffectLayer);
    // A short trail of sparks, whose stream also times the shot's stay out of the pool.
    auto& trail = root.Add<engine::ParticleSystem>();
    // A run of 0.7 seconds at 40 sparks a second gives about 28 sparks, and the last can live 0.3
    // seconds longer, so the trail may need a full second to clear.
    trail.SetSettings({.sprite = star,
                       .burst = 0,
                       .rate = 40,
                       .duration = 0.7f,
                       .lifetimeMin = 0.15f,
                       .lifetimeMax = 0.3f,
                       .speedMin = 0.2f,
                       .speedMax = 0.6f,
                       .sizeMin = 0.08f,
                       .sizeMax = 0.16f});
    trail.SetSortingLayer(kEffectLayer);
    root.Add<Marmote::Vfx::ParticleSystemPlayer>();
  });
  // Capturing by reference works because this helper is called only while RegisterShips runs. The
  // builder it registers lives on, and so takes copies of the picture, table, colour and template
  // pointers.
  auto registerShip = [&](const std::string& path, const ShipLook& look, const engine::Template* ball) {
    const engine::Sprite* picture = looks.Sprite("ships/" + engine::AsciiLower(look.type));
    SpawnTable table = Pattern(look.wave);
    engine::Color colour = engine::Color::Hex(look.colour);
    Register(path, [=](Object& root) {
      auto& ship = root.Add<SpaceShip>();
      ship.m_ballTemplate = ball;
      ship.m_projectileTemplate = projectile;
      ship.m_color = colour;
      ship.m_spawnTable = table;
      Object& body = root.CreateChild("Sprite");
      auto& renderer = body.Add<engine::SpriteRenderer>();
      renderer.SetSprite(picture);
      renderer.SetSortingLayer(kBallLayer);
      body.GetTransform().SetLocalPosition({0, -0.25f});
    });
  };
  std::vector<ShipLook> ships = ShipLooks();
  // Falcon, for example, is registered as "Ships/Falcon" with the picture "ships/falcon" and the
  // ball "Ricochet/Ball_falcon". The ball is registered while the arguments are evaluated, so it
  // exists before its ship.
  for (const ShipLook& look : ships) {
    std::string name = engine::AsciiLower(look.type);
    registerShip(std::string("Ships/") + look.type, look,
                 RegisterBall(looks, "Ricochet/Ball_" + name, looks.Sprite("ball_" + name)));
  }
  // A board without a player record flies the first ship with the plain ball.
  registerShip("Ships/Default", ships.front(), RegisterBall(looks, "Ricochet/Ball", looks.Sprite("ball")));
}

}  // namespace

// The sprite and audio libraries must be in place before this is called: without them the lookups
// give null, and the templates keep those nulls.
void RegisterRoundTemplates(engine::Engine& engine) {
  Looks looks{&engine};
  Shared shared;
  shared.burst = EffectTemplate(looks, "Burst", {.colour = engine::Color::White(), .burst = 14});
  shared.hit = looks.Clip("brick_hit");
  shared.destroy = looks.Clip("brick_destroy");
  shared.covered = looks.Clip("brick_covered");
  const engine::AudioClip* pickUp = looks.Clip("reward");
  // The spread of 40 sends the sparks out in a narrow fan, unlike the full circle of the other
  // effects.
  EffectTemplate(looks, "Line", {.colour = engine::Color::Hex(0xFF5C7A), .burst = 40, .spread = 40});
  EffectTemplate(looks, "Reset", {.colour = engine::Color::Hex(0x5CE1FF), .burst = 30});
  EffectTemplate(looks, "AddBall", {.colour = engine::Color::Hex(0xFF66FF), .sound = pickUp});
  EffectTemplate(looks, "PowerUp", {.colour = engine::Color::Hex(0x5C9BFF), .sound = pickUp});
  EffectTemplate(looks, "Reflect", {.colour = engine::Color::Hex(0x35D99A), .sound = pickUp});
  // Goes straight to the library instead of through Register, because the floating digit arrives
  // as a finished template and needs no builder from here.
  QIB::TemplateLibrary::Register("Floating/Digit", QIB::UI::MakeFloatingDigitTemplate(0.45f, kPopUpLayer));
  RegisterBricks(looks, shared);
  RegisterSupporters(looks);
  RegisterShips(looks);
}

}  // namespace Ricochet
