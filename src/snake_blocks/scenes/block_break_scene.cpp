/*
 * Assembles the block-break scene: camera, controller, snake, the managers of blocks, food and
 * diamonds, and the canvas. The GameController is the hub: the power bars put their images and
 * texts into its fields, and the buttons and the tap overlay call back into it. It is therefore
 * created before the canvas, and the snake before the camera target, the continue callback and the
 * diamond trail that refer to it.
 */
#include "snake_blocks/scenes/block_break_scene.h"

#include <string>

#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/look/button.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/screen.h"
#include "hub_services/meta/run_progress.h"
#include "hub_services/meta/snake_colours.h"
#include "snake_blocks/block_break/blocks_manager.h"
#include "snake_blocks/block_break/camera_movement.h"
#include "snake_blocks/block_break/diamond_trail.h"
#include "snake_blocks/block_break/food_manager.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/scenes/art.h"
#include "snake_blocks/scenes/block_break_templates.h"
#include "snake_blocks/scenes/panels.h"

namespace snake_blocks {

namespace {
namespace look = hub_services::look;

struct PowerButton {
  const char* name = nullptr;
  const char* art = nullptr;
  engine::Color tint;
};
// The position in this table is the kind number: 0 magnet, 1 bomb, 2 speed, 3 score. The bars, the
// counts, UsePower and BlockPowerTemplate are indexed by the same number, so reordering the table
// alone would put one power's picture on another's button.
constexpr PowerButton kPowerButtons[] = {
    {"Magnet", "snake_blocks/power_magnet", engine::Color{0.96862745f, 0.4627451f, 0.7294118f, 1}},
    {"Bomb", "snake_blocks/power_bomb", engine::Color{0.50980395f, 0.5294118f, 0.8117647f, 1}},
    {"DoubleSpeed", "snake_blocks/power_speed", engine::Color{0.15294118f, 0.7372549f, 0.8039216f, 1}},
    {"DoubleScore", "snake_blocks/power_score", engine::Color{0.31764707f, 0.64705884f, 0.3647059f, 1}},
};

// Shades of the field's ground under the score and the power buttons: the rows fade out as they pass beneath
// them, so no block's number runs under the score or behind a power button.
void BuildFieldShades(engine::Object& canvas) {
  struct Shade {
    const char* name;
    float anchorY, height;
  };
  for (const Shade& shade : {Shade{"TopShade", 1, 200}, Shade{"BottomShade", 0, 200}}) {
    // The canvas is 720 units wide at every window shape; the shade reaches a little past both edges.
    const bool top = shade.anchorY == 1;
    // Each shade is anchored to its edge of the canvas and moved inwards by half its height: -100
    // for the top one, 100 for the bottom one.
    engine::Object& object = look::Node(canvas, shade.name,
                                        {.anchor = {0.5f, shade.anchorY},
                                         .position = {0, (top ? -shade.height : shade.height) / 2},
                                         .size = {760, shade.height}});
    // The picture fades downwards; the bottom one is turned round to fade upwards.
    if (!top) object.GetTransform().SetLocalRotation(180);
    auto& image = object.Add<engine::Image>();
    image.SetSprite("common/scrim");
    image.SetColor(look::palette::night);
    // The shades are only decoration, so they must not catch touches meant for the game or the
    // controls.
    image.SetRaycastTarget(false);
  }
}

void BuildPowerBars(engine::Object& canvas, GameController& controller) {
  engine::Object& row =
      look::Node(canvas, "Powers", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 24}, .size = {600, 124}});
  // Pointers to the controller's fields, in kind order, let the loop fill them by index. The names
  // don't all match the kind: ShieldPowerSliderImge is the ring of kind 2, the speed power.
  engine::Ref<engine::Image>* bars[] = {&controller.MagnetPowerSliderImge, &controller.DistroyerPowerSliderImge,
                                        &controller.ShieldPowerSliderImge, &controller.ScorePowerSliderImge};
  engine::Ref<engine::Text>* counts[] = {&controller.MPower, &controller.Dpower, &controller.SpeedPower,
                                         &controller.scorePower};
  for (int kind = 0; kind < 4; ++kind) {
    const PowerButton& spec = kPowerButtons[kind];
    // The slots sit 150 apart around the middle of the row, at -225, -75, 75 and 225. Each is 124
    // wide, which leaves 26 between neighbours and keeps the outer edges, at 287 from the middle,
    // inside the row's 600.
    engine::Object& slot =
        look::Node(row, std::string(spec.name) + "Bar",
                   {.position = {-225.0f + 150.0f * static_cast<float>(kind), 0}, .size = {124, 124}});
    // The ring takes the whole 124 slot and the button only 96, so 14 units of ring stay in sight
    // on each side.
    auto& ring = slot.Add<engine::Image>();
    ring.SetSprite("snake_blocks/ring");
    ring.SetType(engine::ImageType::Filled);
    ring.SetFillMethod(engine::FillMethod::Radial360);
    ring.SetColor(spec.tint);
    *bars[kind] = &ring;
    // The click handler outlives this function: kind is copied because the loop variable is gone
    // by then, while the controller is held by reference and must live as long as the button.
    look::ButtonParts button = look::Button(slot, {.name = spec.name,
                                                   .icon = spec.art,
                                                   .tintIcon = false,
                                                   .style = look::Style::Round,
                                                   .place = {.size = {96, 96}},
                                                   .onClick = [&controller, kind] { controller.UsePower(kind); }});
    // The count held rides the button's corner as a badge, on a ground of its own so it reads as part of it.
    engine::Object& badge =
        look::Node(button.root, std::string(spec.name) + "Held",
                   {.anchor = {1, 0}, .pivot = {0.5f, 0.5f}, .position = {-8, 8}, .size = {48, 34}});
    auto& ground = badge.Add<engine::Image>();
    ground.SetSprite("common/pill");
    ground.SetType(engine::ImageType::Sliced);
    ground.SetColor(look::palette::dusk);
    ground.SetRaycastTarget(false);
    *counts[kind] = &look::Label(
        badge,
        {.name = std::string(spec.name) + "Count", .text = "0", .size = look::type::kCaption, .place = look::Fill()});
  }
}

SnakeMovement& BuildSnake(engine::Scene& scene) {
  engine::Object& container = scene.CreateObject("Snake");
  container.SetTag("SnakeManager");
  auto& snake = container.Add<SnakeMovement>();
  snake.BodyTemplate = &PartTemplate();
  // Enough to pass any block of the first row, which is laid before the first food: a first run should not
  // end before its player has learned to steer.
  snake.initialAmount = 10;
  snake.LerpTimeX = 0.5f;
  auto colours = hub_services::SnakeColours();
  snake.Snakecolor.assign(colours.begin(), colours.end());
  // The label is an object of the scene and not a child of the container, so the snake has to be
  // given a reference to it. Its order of 400 draws it over the parts, which are at 100.
  engine::Object& label = scene.CreateObject("Parts Amount Text");
  auto& text = label.Add<engine::WorldText>();
  text.SetSize(0.3f);
  text.SetSortingOrder(kLabelOrder);
  snake.PartsAmountTextMesh = &text;
  return snake;
}
}  // namespace

// Meant for a fresh scene: nothing here looks for existing objects, so a second call on the same
// scene would add another camera, snake and canvas.
void BuildBlockBreakScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  // The snake's parts are dynamic bodies that sit close together; with their layer set not to
  // collide with itself, they don't push each other apart. Blocks and pick-ups are not put on that
  // layer, so the parts still meet them.
  if (auto* physics = engine.GetSystem<engine::PhysicsSystem>())
    physics->World().SetLayersCollide(kPartLayer, kPartLayer, false);
  engine::Object& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.GetTransform().SetPosition({0, 5});
  cameraObject.Add<engine::Camera>().SetOrthographicSize(5);
  auto& follow = cameraObject.Add<CameraMovement>();

  engine::Object& flow = scene.CreateObject("GameController");
  auto& controller = flow.Add<GameController>();
  controller.barsKeepButtons = true;
  controller.Videoprefeb = &hub_services::ContinueOfferTemplate();
  controller.GameOverprefeb = &ResultPanelTemplate();
  controller.Pauseprefeb = &PauseCanvasTemplate();
  // The run's part in the daily missions and quests, with the controller's banners when one is done.
  auto& progress = flow.Add<hub_services::RunProgress>();
  // Holding the controller by reference relies on it living as long as RunProgress, which sits on
  // the same object.
  progress.onMissionComplete = [&controller] { controller.startAnimDM(); };
  progress.onQuestComplete = [&controller] { controller.startAnimquest(); };

  SnakeMovement& snake = BuildSnake(scene);
  follow.SnakeContainer = snake.GetObject();
  // The callback runs much later, so it holds a Ref and tests it first: if the snake is gone by
  // then, the continue simply skips the rebuild.
  engine::Ref<SnakeMovement> snakeRef(snake);
  controller.onContinued = [snakeRef] {
    if (snakeRef) snakeRef->Rebuild();
  };

  engine::Object& blocksObject = scene.CreateObject("Blocks");
  auto& blocks = blocksObject.Add<BlocksManager>();
  // Keeping the address is fine because BlockTemplate returns a static recipe that lasts until the
  // program ends. The food, power and diamond templates below work the same way.
  blocks.BlockTemplate = &BlockTemplate();
  engine::Object& foodsObject = scene.CreateObject("Foods");
  auto& foods = foodsObject.Add<FoodManager>();
  foods.blockManager = &blocks;
  foods.FoodTemplate = &BlockFoodTemplate();
  for (int kind = 0; kind < 4; ++kind) {
    // Recipe and name are stored at the same index, so kind 0 gives the magnet recipe in Power and
    // "magnet" in PowerName.
    foods.Power[static_cast<size_t>(kind)] = &BlockPowerTemplate(kind);
    foods.PowerName[static_cast<size_t>(kind)] = BlockPowerTemplate(kind).name;
  }
  engine::Object& diamonds = scene.CreateObject("Diamonds");
  auto& trail = diamonds.Add<DiamondTrail>();
  trail.SM = &snake;
  trail.DiamondTemplate = &DiamondTemplate();

  // A backdrop would cover the field, which is drawn in the world behind this canvas.
  engine::Object& canvas = look::ScreenCanvas(scene, {.sortingOrder = 10, .backdrop = false});
  BuildFieldShades(canvas);
  BuildHud(canvas, controller);
  BuildPowerBars(canvas, controller);
  // A tap anywhere the overlay accepts it goes to startGame, and the controller also gets the
  // overlay's root as Touchtoplay.
  TapOverlay tap = BuildTapOverlay(canvas, "Tap to play", "Drag to steer. Numbers make you longer; blocks cost parts.",
                                   [&controller] { controller.startGame(); });
  controller.Touchtoplay = &tap.root;
  controller.toast = &BuildToast(canvas);
}

}  // namespace snake_blocks
