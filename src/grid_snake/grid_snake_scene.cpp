/*
 * Builds the whole scene in code: camera, controller, field and canvas. BuildGridSnakeScene
 * creates the GameMa early, and the helpers then add their parts and store pointers to them in it,
 * so that it can drive them once the scene runs. Taps travel the other way, through listeners that
 * call GameMa's methods. The field is laid out in world units from column and row numbers, and the
 * canvas in its own units. The rank bar and experience counter must exist before the game-over
 * panel, which is wired to both.
 */
#include "grid_snake/grid_snake_scene.h"

#include <string>

#include "engine/audio/audio_library.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "grid_snake/button_opacity.h"
#include "grid_snake/detect_player.h"
#include "grid_snake/game_ma.h"
#include "grid_snake/grid_snake_templates.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/choice_dialogs.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/screen.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/experience_pill.h"
#include "hub_services/rank/rank_bar.h"

namespace grid_snake {
namespace {

namespace look = hub_services::look;
using engine::Vec2;

// The play area in cells of the grid (41 a side, centre 20): 15 across and 21 high, drawn inside a frame
// whose cells are the deadly walls. The screen is narrower than the grid, so the walls stand where the
// player sees them, and the arrows sit below.
constexpr int kLeftColumn = 13, kRightColumn = 27, kBottomRow = 14, kTopRow = 34;
// Must equal GameMa's gridSpacing, which this scene leaves at its default; otherwise the cells
// drawn and the cells played would drift apart.
constexpr float kSpacing = 0.25f;
// The board's rim stands half a cell beyond the play area, where the walls are; its lip hangs below.
constexpr float kRim = 0.125f;
// Extends the board at the bottom only.
constexpr float kLip = 0.1f;

// The -5 is half of GameMa's default gridSize of 10, negated. Column 13 lies at -1.75, column 20,
// where the snake starts, at 0, and column 27 at 1.75.
float CellX(int column) {
  return -5 + kSpacing * static_cast<float>(column);
}
// Row 14 lies at -1.5 and row 34 at 3.5, so the play area's middle is at height 1, while the snake
// starts lower, at 0 in row 20.
float CellY(int row) {
  return -5 + kSpacing * static_cast<float>(row);
}

struct Field {
  engine::Object* root;
  float left, right, bottom, top;  // the play area's outer edges
};

// A bare position without picture or collider, which SpwanFruit reads as a limit.
engine::Object& Marker(engine::Object& field, const char* name, Vec2 at) {
  engine::Object& marker = field.CreateChild(name);
  marker.GetTransform().SetLocalPosition(at);
  return marker;
}

// As a trigger the box reports contact without blocking, and the DetectPlayer on the same object
// receives that report.
void Wall(engine::Object& field, const char* name, Vec2 at, Vec2 size) {
  engine::Object& zone = field.CreateChild(name);
  zone.GetTransform().SetLocalPosition(at);
  auto& trigger = zone.Add<engine::BoxCollider>();
  trigger.SetSize(size);
  trigger.SetTrigger(true);
  zone.Add<DetectPlayer>();
}

// The outer edges lie half a spacing beyond the outermost centres: -1.875 to 1.875 across, which
// is 3.75 or 15 cells, and -1.625 to 3.625 up, which is 5.25 or 21 cells.
Field BuildField(engine::Scene& scene, GameMa& game) {
  Field field{&scene.CreateObject("Field"), CellX(kLeftColumn) - kSpacing / 2, CellX(kRightColumn) + kSpacing / 2,
              CellY(kBottomRow) - kSpacing / 2, CellY(kTopRow) + kSpacing / 2};
  engine::Object& root = *field.root;
  Vec2 centre{(field.left + field.right) / 2, (field.bottom + field.top) / 2};
  Vec2 area{field.right - field.left, field.top - field.bottom};
  engine::Object& board = root.CreateChild("Board");
  // The picture is taller by the lip, so its centre drops by half of that, 0.05. It then reaches
  // 0.125 above the play area and 0.225 below it, rim and lip together.
  board.GetTransform().SetLocalPosition(centre - Vec2{0, kLip / 2});
  engine::AddPicture(board, "grid_snake/field", area + Vec2{2 * kRim, 2 * kRim + kLip}, 0, true);
  for (int row = kBottomRow; row <= kTopRow; ++row) {
    for (int column = kLeftColumn; column <= kRightColumn; ++column) {
      // Tiles go only where row plus column is even, which makes a chequerboard with the board
      // showing in between.
      if ((row + column) % 2) continue;
      engine::Object& cell = root.CreateChild("Cell");
      cell.GetTransform().SetLocalPosition({CellX(column), CellY(row)});
      engine::AddPicture(cell, "grid_snake/cell", {kSpacing, kSpacing}, 1);
    }
  }
  // The walls are the cells just outside the play area, under the board's frame.
  float wallX = field.right + kSpacing / 2, wallY = field.top + kSpacing / 2;
  float downY = field.bottom - kSpacing / 2;
  // One spacing longer at each end, 5.75 high and 4.25 wide, so that the walls overlap at the
  // corners and leave no gap.
  float height = area.y + 2 * kSpacing, width = area.x + 2 * kSpacing;
  // Mirroring wallX works only because the columns are centred on x = 0. The side walls stand at
  // -2 and 2, columns 12 and 28. A segment 0.22 wide in column 27 ends at 1.86, short of the
  // wall's near edge at 1.875, so the wall is touched only when the snake leaves the play area.
  Wall(root, "WallLeft", {-wallX, centre.y}, {kSpacing, height});
  Wall(root, "WallRight", {wallX, centre.y}, {kSpacing, height});
  Wall(root, "WallTop", {centre.x, wallY}, {width, kSpacing});
  Wall(root, "WallBottom", {centre.x, downY}, {width, kSpacing});
  // The markers stand on the centres of the outermost cells rather than on the area's edges.
  // SpwanFruit keeps cells level with a marker, so fruit can appear in all 15 by 21 cells.
  game.left = &Marker(root, "left", {CellX(kLeftColumn), centre.y});
  game.right = &Marker(root, "right", {CellX(kRightColumn), centre.y});
  game.up = &Marker(root, "up", {centre.x, CellY(kTopRow)});
  game.down = &Marker(root, "down", {centre.x, CellY(kBottomRow)});
  game.snakeSegmentHolder = &root.CreateChild("Snake");
  // Neither this object nor the snake's holder is moved from the origin, because GameMa writes
  // cell centres as local positions beneath them.
  game.fieldObj = &root;

  // Made once and used again for each fruit; EatFruit moves it to the eaten cell, so it needs no
  // position here.
  engine::Object& burst = root.CreateChild("EatBurst");
  auto& particles = burst.Add<engine::ParticleSystem>();
  particles.SetSettings({.burst = 14,
                         .lifetimeMin = 0.25f,
                         .lifetimeMax = 0.5f,
                         .speedMin = 0.8f,
                         .speedMax = 2.2f,
                         .drag = 2,
                         .sizeMin = 0.05f,
                         .sizeMax = 0.1f,
                         .startColour = engine::Color::Hex(0xFF5C7A),
                         .endColour = engine::Color::Hex(0x7BDC5A, 0)});
  particles.SetSortingOrder(30);
  game.eatBurst = &particles;
  return field;
}

void BuildHud(engine::Object& canvas, GameMa& game) {
  engine::Object& hud =
      look::Node(canvas, "Hud", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {680, 96}});
  look::ButtonParts home = look::Button(hud, {.name = "Home",
                                              .icon = "common/icon_home",
                                              .style = look::Style::Round,
                                              .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {92, 92}},
                                              .onClick = [&game] { game.homeClicked(); }});
  // Kept so that ShowGameOver can hide the button, as the game-over panel has a Home of its own.
  game.backButton = &home.root;
  game.score =
      &look::Label(hud, {.name = "Score", .text = "0", .size = look::type::kScore, .place = {.size = {300, 96}}});
}

// The arrows' pad and, above it, the how-to line, which keeps clear of the board's lip at 9:16, where the board
// reaches lowest on the canvas: 403 units above its foot.
constexpr float kPadFoot = 16, kPadHeight = 336, kHintHeight = 40;

void BuildArrows(engine::Object& canvas, GameMa& game) {
  engine::Object& pad =
      look::Node(canvas, "Arrows",
                 {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, kPadFoot}, .size = {360, kPadHeight}});
  struct Arrow {
    const char* name = nullptr;
    const char* art = nullptr;
    Vec2 at;
    // The method to call on a press, so that one loop can wire all four arrows.
    void (GameMa::*steer)() = nullptr;
  };
  // The arrows fill the pad exactly: 112 + 56 = 168 is half its height of 336, and 124 + 56 = 180
  // is half its width of 360. Left and Right begin 68 from the centre and Up and Down reach 56
  // sideways, which leaves 12 units between them.
  const Arrow arrows[] = {{"Up", "grid_snake/arrow_up", {0, 112}, &GameMa::UpDirection},
                          {"Down", "grid_snake/arrow_down", {0, -112}, &GameMa::DownDirection},
                          {"Left", "grid_snake/arrow_left", {-124, 0}, &GameMa::LeftDirection},
                          {"Right", "grid_snake/arrow_right", {124, 0}, &GameMa::RightDirection}};
  for (const Arrow& arrow : arrows) {
    look::ButtonParts button = look::Button(
        pad, {.name = arrow.name, .style = look::Style::Bare, .place = {.position = arrow.at, .size = {112, 112}}});
    button.face.SetSprite(arrow.art);
    button.face.SetColor(engine::Color::White());
    // steer is copied into the listener because arrow is gone once the loop ends, while game is
    // held by reference and has to outlive the button's use.
    button.button.onClick.AddListener(game, [&game, steer = arrow.steer] { (game.*steer)(); });
    button.root.Add<ButtonOpacity>();
  }
}

void BuildHowToPlay(engine::Object& canvas, GameMa& game) {
  // The line's foot is at 16 + 336 + 4 = 356 and its top at 396, which leaves 7 units below the
  // lip at 403.
  engine::Object& hint = look::Node(canvas, "HowToPlay",
                                    {.anchor = {0.5f, 0},
                                     .pivot = {0.5f, 0},
                                     .position = {0, kPadFoot + kPadHeight + 4},
                                     .size = {640, kHintHeight}});
  look::Label(hint, {.name = "Hint",
                     .text = "Steer with the arrows. Eat apples, miss the walls and your tail.",
                     .size = look::type::kCaption,
                     .colour = look::palette::muted});
  game.howToPlay = &hint;
}

void BuildQuitDialog(engine::Object& canvas, GameMa& game) {
  look::ChoiceParts choice = look::LeaveDialog(
      canvas, {.name = "QuitDialog",
               .title = "Leave the game?",
               .message = "Back to the home screen.",
               .leave = {.name = "Home", .caption = "Leave", .onClick = [&game] { game.BackButton(); }},
               .stay = {.name = "Close", .caption = "Play on", .onClick = [&game] { game.QuitNo(); }}});
  look::DialogParts& dialog = choice.dialog;
  // Hidden here because GameMa's OnStart hides the game-over panel but not this dialog.
  dialog.root.SetActive(false);
  game.qutDialogue = &dialog.root;
}

void BuildGameOver(engine::Object& canvas, GameMa& game, hub_services::RankBar& rank,
                   hub_services::ExperienceCounter& xp) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "GameOver", .title = "Game over", .size = {620, 664}});
  engine::Object& body = dialog.body;
  // Places a part by its distance down from the body's top; y is negated because positions grow
  // upwards.
  auto top = [](float y, Vec2 size) {
    return look::Place{.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -y}, .size = size};
  };
  look::Label(body, {.name = "ScoreCaption",
                     .text = "SCORE",
                     .size = look::type::kSmall,
                     .colour = look::palette::muted,
                     .place = top(0, {300, 28})});
  game.gameOverScore = &look::Label(
      body, {.name = "FinalScore", .text = "0", .size = look::type::kDisplay, .place = top(24, {400, 120})});
  game.gameOverHighScore = &look::Label(body, {.name = "Best",
                                               .text = "Best 0",
                                               .size = look::type::kCaption,
                                               .colour = look::palette::muted,
                                               .place = top(146, {300, 34})});
  // The coins the player holds, not an award (this game pays experience only): a balance pill as on the home
  // screen's top bar, dark with white digits, beside the gold "+" of the experience won.
  look::PillParts coins =
      look::Pill(body, {.name = "Coins",
                        .icon = "common/coin",
                        .text = "0",
                        .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {0, -198}, .size = {258, 76}}});
  game.TotalCointxt = &coins.value;
  hub_services::ExperiencePill(body, {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, -198}, .size = {258, 76}}, xp);

  // Badge and bar sit at opposite ends of the row: 72 + 440 = 512 of its 540 units, which leaves
  // 28 between them.
  engine::Object& rankRow = look::Node(body, "Rank", top(300, {540, 72}));
  look::PillParts badge = look::Badge(rankRow, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  look::BarParts bar =
      look::Bar(rankRow, {.name = "RankBar", .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {440, 30}}});
  // The rank bar sits on the manager object, so it has to be told which slider and number to
  // drive.
  rank._rankslider = &bar.slider;
  rank.rankNumber = &badge.value;

  // Calls homeClicked rather than BackButton, so that m_leaving lets only the first press through,
  // whether it comes from here or from the back key.
  look::Button(dialog.actions, {.name = "Home", .caption = "Home", .onClick = [&game] { game.homeClicked(); }});
  look::Button(
      dialog.actions,
      {.name = "Play", .caption = "Play again", .style = look::Style::Primary, .onClick = [&game] { game.Restart(); }});
  // Still active at this point; GameMa's OnStart hides it before play begins.
  game.gameOverPanel = &dialog.root;
}

// Without an audio library the clips stay null and the game is built all the same; OnStart starts
// music only when it has a clip.
void LoadClips(engine::Engine& engine, GameMa& game) {
  auto* clips = engine.GetSystem<engine::AudioLibrary>();
  if (!clips) return;
  game.backgroundMusic = clips->Get("music/grid_snake");
  game.foodCllect = clips->Get("sound/grid_snake/food_cllect");
  game.buttonClick = clips->Get("sound/grid_snake/button_click");
  game.snakeOut = clips->Get("sound/grid_snake/snake_out");
  game.gameOver = clips->Get("sound/grid_snake/game_over");
}

}  // namespace

void BuildGridSnakeScene(engine::Scene& scene) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>().SetOrthographicSize(5);

  // Thrown apart at the death, the segments pass through each other.
  if (auto* physics = scene.GetEngine().GetSystem<engine::PhysicsSystem>())
    physics->World().SetLayersCollide(kSegmentLayer, kSegmentLayer, false);

  engine::Object& manager = scene.CreateObject("GameManager");
  auto& game = manager.Add<GameMa>();
  // Only the recipes are handed over; GameMa creates the fruit and the first segment in OnStart
  // and further segments as the snake grows.
  game.segmentTemplate = &SegmentTemplate();
  game.fruitTemplate = &FruitTemplate();
  // Placed on the manager rather than in the game-over panel because Die starts the award about 2
  // s before that panel is shown.
  auto& rank = manager.Add<hub_services::RankBar>();
  rank.duration = 0.3f;
  rank.firstDelay = 1.5f;
  rank.LevelUpPrefeb = &hub_services::LevelUpTemplate();
  auto& xp = manager.Add<hub_services::ExperienceCounter>();
  game.rankBar = &rank;
  game.xpCounter = &xp;
  BuildField(scene, game);

  // Built without a backdrop so that the field, which lies in the world behind the canvas, stays
  // in view.
  engine::Object& canvas = look::ScreenCanvas(scene, {.sortingOrder = 10, .backdrop = false});
  rank.canvasObj = &canvas;
  game.canvasObj = &canvas;
  BuildHud(canvas, game);
  BuildHowToPlay(canvas, game);
  BuildArrows(canvas, game);
  BuildGameOver(canvas, game, rank, xp);
  BuildQuitDialog(canvas, game);
  LoadClips(scene.GetEngine(), game);
}

}  // namespace grid_snake
