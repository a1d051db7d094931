/*
 * Builds the race menu: a top bar, the mode buttons, four world cards and two shop buttons, with
 * overlays for levels, skins and themes. The builders place nodes, add the menu components and
 * give them references to the parts they drive; buying, selecting and loading are left to those
 * components. A tap on a world card titles the level overlay, shows it, closes the level panels
 * and then asks the card's MapManager to select its world. The level panels and their title must
 * therefore exist before the cards, whose handlers copy references to them.
 */
#include "snake_blocks/scenes/race_menu_scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/number.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/screen.h"
#include "snake_blocks/menu/level_manager.h"
#include "snake_blocks/menu/map_manager.h"
#include "snake_blocks/menu/select_snake.h"
#include "snake_blocks/race/pause_behaviour.h"
#include "snake_blocks/scenes/menu_widgets.h"
#include "snake_blocks/scenes/themes.h"

namespace snake_blocks {

namespace {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;
using engine::Color;
using engine::Vec2;

// Four worlds of twelve levels give 48 numbers. The layouts below lean on both values: the cards
// sit two by two, and a world's levels fill three rows of four.
constexpr int kWorlds = 4;
constexpr int kLevels = 12;

// The name goes into object names, the caption is what the player reads, and the scene is what the
// chooser gets and what the stored choice is compared with.
struct Mode {
  const char* name;
  const char* caption;
  const char* scene;
};
// The order matters: it sets the place in the two-by-two grid, and entry 1 is the one lit when no
// choice is stored.
constexpr Mode kModes[] = {{"Climb", "Climb", "SnakeClimb"},
                           {"Distance", "Distance race", "DistanceRace"},
                           {"Time", "Time race", "TimeRace"},
                           {"Tournament", "Tournament", "Tournament"}};

// A skin: its price, its colours, and what it does in the races.
struct Skin {
  int cost = 0;
  Color odd, even, head;
  float speed = 0;  // climb bonus, 0.5 or more
  // Shorter is better here, so the recovery bar turns this value round before showing it.
  float time = 0;   // respawn seconds
};
// A row's index is its snake_id, its place in the grid and part of its object names, so moving a
// row gives a different skin that id. The eleven rows and the key after them fill three rows of
// four exactly.
const Skin kSkins[11] = {
    {0, palette::snake, palette::coin, palette::snake, 0.5f, 3.0f},
    {200, palette::race, palette::drop, palette::race, 0.52f, 3.0f},
    {300, palette::classic, palette::go, palette::classic, 0.54f, 2.9f},
    {500, palette::shooter, palette::alert, palette::shooter, 0.56f, 2.8f},
    {800, palette::ricochet, palette::muted, palette::ricochet, 0.58f, 2.7f},
    {1000, palette::drop, palette::diamond, palette::drop, 0.6f, 2.6f},
    {1500, palette::coin, palette::white, palette::coin, 0.62f, 2.5f},
    {2000, palette::alert, palette::snake, palette::alert, 0.64f, 2.4f},
    {3000, palette::go, palette::classic, palette::go, 0.66f, 2.3f},
    {4000, palette::muted, palette::ricochet, palette::white, 0.68f, 2.2f},
    {5000, palette::white, palette::race, palette::diamond, 0.7f, 2.0f},
};

// Uses one point as both anchor and pivot, so the position is an offset from that same edge or
// corner of the parent. With {1, 0.5f} and {0, 0} a box touches the parent's right edge, centred
// in height, whatever its size.
look::Place At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchor = anchor, .pivot = anchor, .position = position, .size = size};
}

// Takes y as a distance below the canvas top, so Heading(..., 140) lands at -140.
engine::Text& Heading(engine::Object& parent, const std::string& name, const std::string& text, float y) {
  return look::Label(parent, {.name = name,
                              .text = text,
                              .size = look::type::kSmall,
                              .colour = palette::muted,
                              .place = At({0.5f, 1}, {0, -y}, {640, 30})});
}

void BuildTopBar(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& bar = look::Node(canvas, "TopBar", At({0.5f, 1}, {0, -20}, {680, 96}));
  look::Button(bar, {.name = "Home",
                     .icon = "common/icon_home",
                     .style = look::Style::Round,
                     .place = At({0, 0.5f}, {0, 0}, {92, 92}),
                     .onClick = [&engine] { engine.LoadScene("home"); }});
  look::Label(bar, {.name = "Title", .text = "Snake race", .size = look::type::kHeading, .place = {.size = {360, 70}}});
  look::PillParts coins = look::Pill(bar, {.name = "Coins",
                                           .icon = "common/coin",
                                           .text = "0",
                                           .ground = palette::dusk,
                                           .place = At({1, 0.5f}, {0, 0}, {200, 64})});
  // The "0" in the pill only stands until CoinLabel finds the player record and writes the real
  // total.
  bar.Add<CoinLabel>().text = &coins.value;
}

// The four modes; the chosen one is lit in the race colour.
void BuildModes(engine::Object& canvas) {
  Heading(canvas, "ModeHeading", "CHOOSE A RACE", 140);
  engine::Object& grid = look::Node(canvas, "Modes", At({0.5f, 1}, {0, -180}, {660, 216}));
  // One list shared by all four tap handlers, which keep it alive after this function returns. The
  // first handler is made while the list is still empty, but it reads the list at the tap, when
  // all four faces are in it.
  auto faces = std::make_shared<std::vector<engine::Ref<engine::Image>>>();
  for (int i = 0; i < 4; ++i) {
    const Mode& mode = kModes[i];
    auto& chooser = grid.CreateChild(std::string(mode.name) + "Mode").Add<LoadMultiplayer>();
    chooser.scene = mode.scene;
    // Columns lie 336 apart for buttons 320 wide and rows 116 apart for buttons 100 high, so the
    // gap is 16 both ways. Mode 3 lands at (168, -116).
    float x = i % 2 == 0 ? -168.0f : 168.0f;
    float y = i < 2 ? 0.0f : -116.0f;
    look::ButtonParts button =
        look::Button(grid, {.name = mode.name,
                            .caption = mode.caption,
                            .place = At({0.5f, 1}, {x, y}, {320, 100}),
                            .onClick = [&chooser, faces, i] {
                              // Load the mode first, then repaint every face, so the button lit
                              // before goes back to the raised colour and only the tapped one is
                              // left in the race colour.
                              chooser.Load();
                              for (size_t k = 0; k < faces->size(); ++k)
                                if (auto& face = (*faces)[k])
                                  face->SetColor(static_cast<int>(k) == i ? palette::race : palette::raised);
                            }});
    // The starting light must agree with the stored choice: an empty one lights entry 1, the
    // distance race, and otherwise the mode whose scene matches is lit. A stored scene that
    // matches none leaves all four unlit.
    bool chosen = LoadMultiplayer::level.empty() ? i == 1 : LoadMultiplayer::level == mode.scene;
    button.face.SetColor(chosen ? palette::race : palette::raised);
    faces->emplace_back(button.face);
  }
}

// The level panels, one a world, side by side under one overlay so that their numbers run on.
engine::Object& BuildLevelPanels(engine::Object& canvas, std::array<engine::Ref<engine::Object>, kWorlds>& panels,
                                 engine::Ref<engine::Text>& title) {
  // Fills two things for the caller besides the returned overlay: a reference to each world's
  // panel, and the dialog's title, which the world cards rewrite.
  look::DialogParts dialog = look::Dialog(canvas, {.name = "Levels", .title = "Pick a level", .size = {620, 668}});
  dialog.root.Add<HideDialog>();
  // A dialog may come without a title; the reference then stays empty, and the world cards test it
  // before writing.
  if (dialog.title) title = dialog.title;
  engine::Object& holder = look::Node(dialog.body, "Panels", look::Fill());
  for (int w = 0; w < kWorlds; ++w) {
    engine::Object& panel = look::Node(holder, "Panel" + std::to_string(w + 1), look::Fill());
    for (int j = 0; j < kLevels; ++j) {
      // The count runs on from world to world: the fourth button of the third world has w = 2 and
      // j = 3, so its number is 2 * 12 + 3 + 1 = 28. The object's name starts again at Level1 in
      // each panel.
      int number = w * kLevels + j + 1;
      // Four columns centred on 0, at -201, -67, 67 and 201. Button j = 6 is in column 2 of row 1,
      // so it lands at (67, -132).
      float x = -201.0f + 134.0f * static_cast<float>(j % 4);
      float y = -4.0f - 128.0f * static_cast<float>(j / 4);
      look::ButtonParts button = look::Button(panel, {.name = "Level" + std::to_string(j + 1),
                                                      .caption = std::to_string(number),
                                                      .style = look::Style::Accent,
                                                      .accent = palette::race,
                                                      .place = At({0.5f, 1}, {x, y}, {116, 116})});
      auto& level = button.root.Add<LevelManager>();
      level.label = number;
      button.button.onClick.AddListener(level, [&level] { level.LoadLevel(); });
    }
    panel.Add<PanelManager>();
    // Every panel starts off, as they all fill the same space and would otherwise lie on top of
    // each other.
    panel.SetActive(false);
    panels[static_cast<size_t>(w)] = panel;
  }
  engine::Object& root = dialog.root;
  look::Button(dialog.actions, {.name = "Close", .caption = "Close", .onClick = [&root] { root.SetActive(false); }});
  root.SetActive(false);
  return root;
}

// Units between the worlds and the shop buttons along the bottom, and the shop row's height with its margin.
constexpr float kWorldsTop = 476;
// Measured up from the canvas bottom. The shop row starts at 184 - 124 = 60 and is 100 high, so it
// ends at 160, with 24 units of air before the world cards. Changing this value moves both the row
// and the cards' lower edge.
constexpr float kShopsTop = 184;

// A finish line across the top of a world card and two racers heading for it, so that the card shows what it
// leads to and its height is never an empty band, however tall the window.
void BuildWorldArt(engine::Object& card) {
  constexpr int kSquares = 5;
  engine::Object& line = look::Node(card, "Finish", At({0.5f, 1}, {0, -18}, {kSquares * 48.0f, 24}));
  for (int i = 0; i < kSquares; ++i) {
    auto& piece =
        look::Node(line, "Piece", At({0, 0.5f}, {static_cast<float>(i) * 48, 0}, {48, 24})).Add<engine::Image>();
    piece.SetSprite("snake_blocks/finish");
    // Decoration on a button: with raycasts off it does not catch the tap meant for the card. The
    // same goes for the racers and the progress bar.
    piece.SetRaycastTarget(false);
  }
  // Between the finish line and the card's texts, whatever the card's height.
  engine::Object& field = look::Node(card, "Field", look::Fill());
  // The insets are left, bottom, right and top. The finish line ends 18 + 24 = 42 below the card's
  // top and the world name reaches 92 + 56 = 148 above its bottom, so 46 and 156 clear both by a
  // few units.
  field.Rect()->Fill(0, 156, 0, 46);
  engine::Object& racers = look::Node(field, "Racers", {.size = {120, 84}});
  const Color colours[] = {palette::snake, palette::race};
  for (int racer = 0; racer < 2; ++racer) {
    const float x = racer == 0 ? -26.0f : 26.0f;
    // The second racer hangs 14 lower and so runs behind. Its last ball starts at 14 + 2 * 21 = 56
    // and is 26 high, ending at 82, just inside the node's height of 84.
    const float lead = racer == 0 ? 0.0f : 14.0f;
    for (int part = 0; part < 3; ++part) {
      const bool head = part == 0;
      const float size = head ? 32.0f : 26.0f;
      auto& ball = look::Node(racers, head ? "Head" : "Body",
                              At({0.5f, 1}, {x, -lead - 21.0f * static_cast<float>(part)}, {size, size}))
                       .Add<engine::Image>();
      ball.SetSprite(head ? "snake_blocks/head" : "snake_blocks/ball");
      ball.SetColor(colours[racer]);
      ball.SetRaycastTarget(false);
    }
  }
}

// The four worlds with their progress, sharing the height between the heading and the shop buttons; a tap
// opens the world's levels.
void BuildWorlds(engine::Object& canvas, engine::Object& levels,
                 const std::array<engine::Ref<engine::Object>, kWorlds>& panels, engine::Ref<engine::Text> title) {
  Heading(canvas, "WorldHeading", "WORLDS", 436);
  engine::Object& grid = look::Node(canvas, "Worlds", look::Fill());
  // Only the insets are fixed, so the grid stretches with the window. The heading above ends at
  // 436 + 30 = 466, ten units before the cards' area begins.
  grid.Rect()->Fill(30, kShopsTop, 30, kWorldsTop);
  for (int w = 0; w < kWorlds; ++w) {
    std::string name = "World" + std::to_string(w + 1);
    look::ButtonParts card = look::Button(grid, {.name = name, .style = look::Style::Secondary});
    // Worlds 1 and 2 take the upper half and worlds 3 and 4 the lower. For w = 1 this gives left
    // 0.5 and bottom 0.5, the upper right quarter.
    const float left = static_cast<float>(w % 2) * 0.5f, bottom = w < 2 ? 0.5f : 0.0f;
    // A quarter of the grid, less a margin on every side.
    engine::RectTransform& rect = *card.root.Rect();
    rect.SetAnchors({left, bottom}, {left + 0.5f, bottom + 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // With the pivot in the middle, -16 takes 8 units off each side, so neighbouring cards stand
    // 16 apart.
    rect.SetSizeDelta({-16, -16});
    rect.SetAnchoredPosition({0, 0});
    BuildWorldArt(card.root);
    look::Label(card.root, {.name = "WorldName",
                            .text = "World " + std::to_string(w + 1),
                            .size = look::type::kHeading,
                            .place = At({0.5f, 0}, {0, 92}, {280, 56})});
    engine::Text& info = look::Label(card.root, {.name = "Progress",
                                                 .text = "",
                                                 .size = look::type::kCaption,
                                                 .colour = palette::muted,
                                                 .place = At({0.5f, 0}, {0, 60}, {280, 32})});
    engine::Object& track = look::Node(card.root, "Track", At({0.5f, 0}, {0, 30}, {250, 20}));
    auto& groove = track.Add<engine::Image>();
    groove.SetSprite("common/bar_track");
    groove.SetType(engine::ImageType::Sliced);
    groove.SetColor(palette::night);
    groove.SetRaycastTarget(false);
    // An inset of 3 leaves the groove showing as a rim: the bar is 14 high inside a track of 20.
    auto& fill = look::Node(track, "Fill", look::Fill(3)).Add<engine::Image>();
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetColor(palette::race);
    fill.SetFillAmount(0);
    fill.SetRaycastTarget(false);
    // The map component gets the world number counted from 1, the text and bar that show progress,
    // and the one level panel that belongs to this card.
    auto& map = card.root.Add<MapManager>();
    map.world = w + 1;
    map.map = "Won ";
    map.info = &info;
    map.fill = &fill;
    map._screen = panels[static_cast<size_t>(w)];
    // The handler runs long after the builders have returned, and the array belongs to the scene
    // builder's stack, so the handler needs its own copy of the references.
    std::array<engine::Ref<engine::Object>, kWorlds> all = panels;
    engine::Ref<engine::Object> overlay(levels);
    std::string heading = "World " + std::to_string(w + 1);
    // All panels are closed before Select, so a world opened earlier does not stay visible under
    // the new one. The references are tested at the tap, since their objects may be gone by then.
    card.button.onClick.AddListener(map, [&map, all, overlay, title, heading] {
      if (title) title->SetText(heading);
      if (overlay) overlay->SetActive(true);
      for (const auto& panel : all)
        if (panel) panel->SetActive(false);
      map.Select();
    });
  }
}

// A skin item's size and the step between items, so that three rows fit the panel's body above Close.
constexpr Vec2 kSkinItem{148, 250};
// Items are 148 by 250, so these steps leave 10 units between columns and 8 between rows.
constexpr Vec2 kSkinStep{158, 258};
// Places count from 0, left to right and then down. Place 6 is column 2 of row 1: x = -237 + 2 *
// 158 = 79 and y = -258.
Vec2 SkinItemAt(int place) {
  return {-237.0f + kSkinStep.x * static_cast<float>(place % 4), -kSkinStep.y * static_cast<float>(place / 4)};
}

// The two bars of a skin item, and the key that names them.
constexpr Color kSpeedColour = palette::drop;
constexpr Color kRecoveryColour = palette::go;

// A bar of a skin's quality: a groove and its fill.
engine::Image& StatBar(engine::Object& parent, const char* name, const look::Place& place, Color colour) {
  engine::Object& track = look::Node(parent, name, place);
  auto& groove = track.Add<engine::Image>();
  groove.SetColor(palette::night);
  groove.SetRaycastTarget(false);
  auto& fill = look::Node(track, "Fill", look::Fill()).Add<engine::Image>();
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetColor(colour);
  fill.SetRaycastTarget(false);
  return fill;
}

// In the grid's free place after the last skin: what the two bars of every item stand for.
void BuildSkinKey(engine::Object& grid, int place) {
  // The key uses the same cell size and position rule as a skin, so it lines up with the grid as
  // if it were one more item.
  engine::Object& key = look::Node(grid, "SkinKey", At({0.5f, 1}, SkinItemAt(place), kSkinItem));
  struct Entry {
    const char* name = "";
    const char* text = "";
    Color colour;
  };
  const Entry entries[] = {{"SpeedKey", "Speed", kSpeedColour}, {"RecoveryKey", "Recovery", kRecoveryColour}};
  // Each entry is a text with its bar 40 below it, and the next entry starts 86 lower. The texts
  // sit at -50 and -136, the bars at -90 and -176.
  float top = -50;
  for (const Entry& entry : entries) {
    look::Label(key, {.name = std::string(entry.name) + "Text",
                      .text = entry.text,
                      .size = look::type::kCaption,
                      .colour = palette::muted,
                      .place = At({0.5f, 1}, {0, top}, {140, 34})});
    // A full bar, because here it shows only the colour and not a value.
    StatBar(key, entry.name, At({0.5f, 1}, {0, top - 40}, {116, 12}), entry.colour).SetFillAmount(1);
    top -= 86;
  }
}

// A narrow price button: a small coin, and digits at the size at which the dearest price fits, so that every
// price of the grid reads at one size.
void FitPrice(const look::ButtonParts& buy) {
  // The digits start 8 + 28 + 2 = 38 from the left, past the coin. Their box has 8 units below and
  // none above, which lifts its middle by 4, the same 4 the coin is raised by, so the two stay
  // level.
  constexpr float kCoin = 28, kEdge = 8;
  if (buy.icon) {
    engine::RectTransform& coin = *buy.icon->GetObject().Rect();
    coin.SetSizeDelta({kCoin, kCoin});
    coin.SetAnchoredPosition({kEdge, 4});
  }
  // Icon and caption are each optional in a button, so each is tested before it is moved.
  if (!buy.caption) return;
  buy.caption->GetObject().Parent()->Rect()->Fill(kEdge + kCoin + 2, kEdge, kEdge, 0);
  buy.caption->SetFontSize(look::type::kBody);
}

// A skin item: the snake it dresses, its speed and recovery, and buy, use or in use.
void BuildSkinItem(engine::Object& grid, int id) {
  // The id indexes the table unchecked and must lie between 0 and 10; the loop in BuildSkins takes
  // its limit from the table's size.
  const Skin& skin = kSkins[id];
  engine::Object& item = look::Node(grid, "Skin" + std::to_string(id), At({0.5f, 1}, SkinItemAt(id), kSkinItem));
  auto& ground = item.Add<engine::Image>();
  ground.SetSprite("common/slab");
  ground.SetType(engine::ImageType::Sliced);
  ground.SetColor(palette::dusk);
  ground.SetRaycastTarget(false);
  auto& select = item.Add<SelectSnake>();
  select.snake_id = id;
  select.cost = skin.cost;
  select.speed = skin.speed;
  select.time = skin.time;
  // Maps respawn seconds to a bar length in which quicker is longer: 3.0 s gives 0.5 / 1.5, a
  // third of the bar, and 2.0 s gives 1.5 / 1.5, a full one. A time under 2.0 would go past 1.
  select.recovery = (3.5f - skin.time) / 1.5f;
  select.my_color = skin.head;
  // Makes one round part, hung from the item's top edge, and returns its image so that SelectSnake
  // can hold on to it.
  auto ball = [&item](const char* name, const char* art, Color colour, float top, float size) {
    auto& image = look::Node(item, name, At({0.5f, 1}, {0, top}, {size, size})).Add<engine::Image>();
    image.SetSprite(art);
    image.SetColor(colour);
    image.SetRaycastTarget(false);
    return &image;
  };
  // Built from the tail up: the parts overlap, and a later sibling lies over an earlier one, so
  // the head ends on top. The head covers 8 to 56, the next ball 46 to 86 and the last 72 to 108,
  // which clears the speed bar at 118.
  select.even_image = ball("Even", "snake_blocks/ball", skin.even, -72, 36);
  select.odd_image = ball("Odd", "snake_blocks/ball", skin.odd, -46, 40);
  select.head_image = ball("Head", "snake_blocks/head", skin.head, -8, 48);
  select.speed_fill = &StatBar(item, "SpeedBar", At({0.5f, 1}, {0, -118}, {116, 12}), kSpeedColour);
  select.recovery_fill = &StatBar(item, "RecoveryBar", At({0.5f, 1}, {0, -134}, {116, 12}), kRecoveryColour);
  // The price button, its cover, the use button and the in-use note share this one place, so the
  // item keeps its layout whichever of them is on.
  look::Place button = At({0.5f, 0}, {0, 6}, {132, 88});
  look::ButtonParts buy = look::Button(item, {.name = "Buy" + std::to_string(id),
                                              .caption = look::Number(skin.cost),
                                              .icon = "common/coin",
                                              .tintIcon = false,
                                              .place = button});
  FitPrice(buy);
  buy.button.onClick.AddListener(select, [&select] { select.Buy(); });
  select.buy = buy.root;
  select.txt = buy.caption;
  // Over the price when the coins do not reach it: the button reads as unusable and takes no tap.
  engine::Object& cover = look::Node(item, "TooDear", button);
  // Raycasts are not switched off here as they are for the item's decoration, because this image
  // has to catch the tap in place of the price button under it.
  auto& shade = cover.Add<engine::Image>();
  shade.SetSprite("common/slab");
  shade.SetType(engine::ImageType::Sliced);
  shade.SetColor(palette::night.WithAlpha(0.6f));
  select.desable = cover;
  look::ButtonParts use = look::Button(
      item, {.name = "Use" + std::to_string(id), .caption = "Use", .style = look::Style::Primary, .place = button});
  use.button.onClick.AddListener(select, [&select] { select.Select(); });
  select.use = use.root;
  engine::Object& inUse = look::Node(item, "InUse", button);
  look::Label(inUse, {.name = "InUseText", .text = "In use", .size = look::type::kCaption, .colour = palette::go});
  select.usg = inUse;
  // All four start off, as they occupy the same spot. SelectSnake holds a reference to each for
  // switching them.
  for (engine::Object* part : {&buy.root, &cover, &use.root, &inUse})
    part->SetActive(false);
}

engine::Object& BuildSkins(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "SkinsPanel", .title = "Skins", .size = {680, 1060}});
  dialog.root.Add<HideDialog>();
  engine::Object& grid = look::Node(dialog.body, "Items", look::Fill());
  constexpr int kSkinCount = static_cast<int>(std::size(kSkins));
  for (int id = 0; id < kSkinCount; ++id)
    BuildSkinItem(grid, id);
  // The key takes the first place after the last skin, now place 11, the end of the third row. One
  // more skin would push it into a fourth row, which the panel is not sized for.
  BuildSkinKey(grid, kSkinCount);
  engine::Object& root = dialog.root;
  look::Button(dialog.actions, {.name = "Close", .caption = "Close", .onClick = [&root] { root.SetActive(false); }});
  // The panel stays active while it is being built, unlike the level overlay, which is switched
  // off at once; this component then hides it at start.
  root.Add<HideOnStart>();
  return root;
}

// Four themes fit this two-by-two layout: id 3 lands at (150, -250). Any higher id would fall on a
// place in the lower row that is already taken. The id also indexes kThemeLooks, so it must be
// within that table.
void BuildThemeItem(engine::Object& grid, int id) {
  float x = id % 2 == 0 ? -150.0f : 150.0f;
  float y = id < 2 ? 0.0f : -250.0f;
  engine::Object& item = look::Node(grid, "Theme" + std::to_string(id), At({0.5f, 1}, {x, y}, {280, 236}));
  auto& swatch = item.Add<engine::Image>();
  swatch.SetSprite("common/slab");
  swatch.SetType(engine::ImageType::Sliced);
  // The ground colour of the theme itself, so the item is its own preview.
  swatch.SetColor(kThemeLooks[static_cast<size_t>(id)].ground);
  swatch.SetRaycastTarget(false);
  look::Label(item, {.name = "ThemeName",
                     .text = kThemeLooks[static_cast<size_t>(id)].name,
                     .size = look::type::kBody,
                     .place = At({0.5f, 1}, {0, -28}, {240, 44})});
  auto& theme = item.Add<ThemeSelect>();
  theme.theme_id = id;
  look::Place button = At({0.5f, 0}, {0, 16}, {220, 88});
  look::ButtonParts use = look::Button(
      item,
      {.name = "UseTheme" + std::to_string(id), .caption = "Use", .style = look::Style::Primary, .place = button});
  use.button.onClick.AddListener(theme, [&theme] { theme.Select(); });
  theme.use = use.root;
  engine::Object& inUse = look::Node(item, "InUse", button);
  look::Label(inUse, {.name = "InUseText", .text = "In use", .size = look::type::kCaption, .colour = palette::go});
  // Only the note starts hidden here, while the use button stays on; ThemeSelect gets references
  // to both.
  inUse.SetActive(false);
  theme.usg = inUse;
}

engine::Object& BuildThemes(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "ThemesPanel", .title = "Themes", .size = {660, 780}});
  dialog.root.Add<HideDialog>();
  engine::Object& grid = look::Node(dialog.body, "Items", look::Fill());
  for (int id = 0; id < ThemeSelect::kThemes; ++id)
    BuildThemeItem(grid, id);
  engine::Object& root = dialog.root;
  look::Button(dialog.actions, {.name = "Close", .caption = "Close", .onClick = [&root] { root.SetActive(false); }});
  root.Add<HideOnStart>();
  return root;
}
}  // namespace

void BuildRaceMenuScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>();
  engine::Object& canvas = look::ScreenCanvas(scene, {});
  // BackHome does nothing while it finds a HideDialog. Each of the three overlays carries one, and
  // a new overlay needs one too if the back key is not to leave the menu from under it.
  canvas.Add<BackHome>();
  BuildTopBar(canvas, engine);
  BuildModes(canvas);
  std::array<engine::Ref<engine::Object>, kWorlds> panels;
  engine::Ref<engine::Text> levelTitle;
  engine::Object& levels = BuildLevelPanels(canvas, panels, levelTitle);
  // Has to come after BuildLevelPanels: the cards copy these references while they are built, so
  // references filled in later would never reach them.
  BuildWorlds(canvas, levels, panels, levelTitle);
  engine::Object& row = look::Node(canvas, "Shops", At({0.5f, 0}, {0, kShopsTop - 124}, {660, 100}));
  // Both overlays are made before the shop buttons, whose handlers capture them by reference.
  engine::Object& skins = BuildSkins(canvas);
  engine::Object& themes = BuildThemes(canvas);
  look::Button(row, {.name = "Skins",
                     .caption = "Skins",
                     .icon = "common/icon_skins",
                     .place = At({0, 0.5f}, {0, 0}, {320, 100}),
                     .onClick = [&skins] { skins.SetActive(true); }});
  look::Button(row, {.name = "Themes",
                     .caption = "Themes",
                     .icon = "common/icon_themes",
                     .place = At({1, 0.5f}, {0, 0}, {320, 100}),
                     .onClick = [&themes] { themes.SetActive(true); }});
  // The panels lie over everything else.
  levels.SetAsLastSibling();
  // Each call moves its panel to the end of the canvas's children, so the final order is levels,
  // skins, themes. Anything added to the canvas after this point would lie over them.
  skins.SetAsLastSibling();
  themes.SetAsLastSibling();
}

}  // namespace snake_blocks
