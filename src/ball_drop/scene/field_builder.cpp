#include "ball_drop/scene/field_builder.h"

#include <cmath>
#include <string>

#include "ball_drop/field/bottom_widget.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/field/top_widget.h"
#include "ball_drop/field/touch_base.h"
#include "ball_drop/scene/ball_drop_templates.h"
#include "ball_drop/screens/audio_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "hub_services/look/palette.h"

namespace ball_drop {
namespace {

using engine::Vec2;
namespace palette = hub_services::look::palette;

// The field is the screen's width: its rim stands at the screen's edges and the walls' faces just inside it, so
// that a ball against a wall is drawn inside the rim.
constexpr float kRim = 8;
constexpr float kHalfWidth = 352;  // the walls' inner faces
// The cage's funnel runs from the walls down to the chute's entry; its point is this far below the emitter.
constexpr float kFunnelDrop = 80;
constexpr float kFunnelRise = 60;
constexpr float kBarThickness = 16;
constexpr float kSlotTop = 60;      // the chute's entry, below the emitter
constexpr float kSlotStep = 36;     // between slots
constexpr float kLaneX = 332;       // the lanes run up beside the walls, clear of the grid's outer shapes
constexpr float kLaneTop = 110;     // where they end, above the emitter: inside the cage
constexpr float kLidHeight = 1400;  // the cage's lid, far above the screen: new balls fall in from there
constexpr float kStarTile = 512;    // the night ground's tile, as on every screen

engine::Object& Child(engine::Object& parent, const char* name, Vec2 at) {
  engine::Object& object = parent.CreateChild(name);
  object.GetTransform().SetLocalPosition(at);
  return object;
}

// A sliced picture in the field's units, which are the pictures' own: its rounded ends and rim keep their size.
engine::SpriteRenderer& Sliced(engine::Object& object, const char* path, Vec2 size, int order) {
  engine::SpriteRenderer& picture = engine::AddPicture(object, path, size, order, true);
  picture.SetUnitsPerPicture(1);
  return picture;
}

engine::Object& Solid(engine::Object& parent, const char* name, Vec2 at, Vec2 size, float degrees = 0) {
  engine::Object& object = Child(parent, name, at);
  object.GetTransform().SetLocalRotation(degrees);
  object.Add<engine::BoxCollider>().SetSize(size);
  return object;
}

// The funnel: two bars from the walls down to the chute's entry, drawn as the cage's edge. Each ends on the
// field's rim, its outer corner on the rim's middle so that no gap shows between them, and runs a little past
// the middle so that the two meet in a point.
void BuildCage(engine::Object& emitter, GameSingle& game) {
  const float fall = kFunnelDrop + kFunnelRise;
  const float angle = std::atan2(fall, kHalfWidth);
  const float inset = kBarThickness / 2 * std::sin(angle);  // how far the end's corner stands out beyond its middle
  const float run = kHalfWidth + kRim / 2 - inset;
  const float length = run / std::cos(angle) + kBarThickness / 2;
  const float degrees = angle * 180.0f / 3.14159265f;
  for (float side : {-1.0f, 1.0f}) {
    // From the end on the rim, halfway down the slope.
    const Vec2 end{side * run, -kFunnelDrop + run * std::tan(angle)};
    const Vec2 middle = end + Vec2{-side * std::cos(angle), -std::sin(angle)} * (length / 2);
    engine::Object& bar =
        Solid(emitter, side < 0 ? "cageLeft" : "cageRight", middle, {length, kBarThickness}, side * degrees);
    engine::AddPicture(bar, "ball_drop/cage_bar", {length, kBarThickness}, kRailOrder)
        .SetColor(palette::drop.WithAlpha(0.8f));
    game.bounceColliders.emplace_back(&bar);
  }
  game.bounceColliders.emplace_back(&Solid(emitter, "lid", {0, kLidHeight}, {1000, 100}));
}

void BuildChute(engine::Object& emitter, TopWidget& top) {
  engine::Object& slots = Child(emitter, "slots", {});
  top.dotsDownTran = &slots;
  top.dotsDownCount = 4;
  for (int i = 0; i < top.dotsDownCount; ++i)
    Child(slots, ("dot" + std::to_string(i)).c_str(), {0, -kSlotTop - kSlotStep * static_cast<float>(i)});
  top.dotsUpLeftTran = &Child(emitter, "upLeft", {kLaneX, kLaneTop});
  top.dotsUpRightTran = &Child(emitter, "upRight", {-kLaneX, kLaneTop});
  float fire = -kSlotTop - kSlotStep * static_cast<float>(top.dotsDownCount - 1);
  engine::Object& arrow = Child(emitter, "arrow", {0, fire});
  engine::Object& head = Child(arrow, "head", {0, -70});
  head.GetTransform().SetLocalRotation(180);
  engine::AddPicture(head, "ball_drop/arrow", {40, 46}, kBallOrder).SetColor(palette::drop);
  engine::Object& dots = Child(arrow, "dots", {});
  for (int i = 0; i < 6; ++i) {
    engine::Object& dot = Child(dots, "aimDot", {0, -110.0f - 34.0f * static_cast<float>(i)});
    engine::AddPicture(dot, "ball_drop/aim_dot", {10, 10}, kBallOrder).SetColor(engine::Color::White().WithAlpha(0.8f));
  }
  top.dotEmiter = &arrow;
  top.dotEmiterDots = &dots;
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& rail = Child(emitter, side < 0 ? "railLeft" : "railRight", {side * kLaneX, 0});
    Sliced(rail, "ball_drop/wall", {12, 100}, kRailOrder).SetColor(palette::raised);
    (side < 0 ? top.spLeft : top.spRight) = &rail;
  }
}

void BuildFloor(engine::Object& floor, BottomWidget& bottom, TopWidget& top, GameSingle& game) {
  auto& collider = floor.Add<engine::BoxCollider>();
  collider.SetSize({900, 100});
  collider.SetOffset({0, -50});
  game.bounceColliders.emplace_back(&floor);
  Sliced(Child(floor, "line", {0, -6}), "ball_drop/wall", {2 * kHalfWidth, 12}, kRailOrder).SetColor(palette::raised);
  bottom.topWidget = &top;
  bottom.dotsCount = 1;
  // Balls right of the centre walk the lane named left: it climbs the right wall.
  bottom.dotsLeftParent = &Child(floor, "laneLeft", {});
  Child(*bottom.dotsLeftParent, "dot0", {kLaneX, 16});
  bottom.dotsRightParent = &Child(floor, "laneRight", {});
  Child(*bottom.dotsRightParent, "dot0", {-kLaneX, 16});
}

// The night ground with its stars, as on every screen, behind the field's frame: tiles enough for a 9:21 screen.
void BuildGround(engine::Object& root) {
  engine::Object& ground = Child(root, "ground", {});
  for (int row = -2; row < 2; ++row)
    for (int column = -1; column < 1; ++column)
      engine::AddPicture(
          Child(ground, "stars",
                {(static_cast<float>(column) + 0.5f) * kStarTile, (static_cast<float>(row) + 0.5f) * kStarTile}),
          "common/night_tile", {kStarTile, kStarTile}, kGroundOrder);
}

}  // namespace

GameSingle& BuildField(engine::Object& parent) {
  engine::Object& root = parent.CreateChild("Field");
  root.GetTransform().SetLocalScale(0.01f);
  root.Add<TouchBase>();
  auto& game = root.Add<GameSingle>();
  game.templates = MakeFieldTemplates();
  game.playEffect = [](const std::string& name) { AudioSystem::PlayOneShotEffect(name); };

  BuildGround(root);
  engine::Object& frame = Child(root, "frame", {});
  game.frame = &Sliced(frame, "ball_drop/frame", {2 * (kHalfWidth + kRim), 1280}, kFrameOrder);
  for (float side : {-1.0f, 1.0f}) {
    engine::Object& wall = Solid(root, side < 0 ? "wallLeft" : "wallRight", {side * (kHalfWidth + 50), 0}, {100, 4200});
    game.bounceColliders.emplace_back(&wall);
  }

  engine::Object& emitter = root.CreateChild("emitter");
  auto& top = emitter.Add<TopWidget>();
  top.topOffset = 200;
  BuildCage(emitter, game);
  BuildChute(emitter, top);
  game.topWidget = &top;

  engine::Object& floor = root.CreateChild("floor");
  auto& bottom = floor.Add<BottomWidget>();
  bottom.bottomOffset = 100;
  BuildFloor(floor, bottom, top, game);
  game.bottomWidget = &bottom;

  game.blocksParent = &root.CreateChild("blocks");
  game.dotsParent = &root.CreateChild("dots");
  game.textParent = &root.CreateChild("texts");
  game.psParent = &root.CreateChild("bursts");
  for (Widget* widget : {static_cast<Widget*>(&top), static_cast<Widget*>(&bottom)})
    widget->game = engine::Ref<Game>(game);
  return game;
}

}  // namespace ball_drop
