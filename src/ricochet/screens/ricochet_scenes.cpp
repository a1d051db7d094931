/*
 * Builds the game's two scenes in code: a loader with a play button and a progress bar, and a main
 * scene with the board, the scrolling sky, the panels and the subscenes. Both builders start with
 * EnsureSystems, which creates the data managers that are missing, so either scene can be the
 * first to run. The loader then reads the tables and prepares the sky picture that the main scene
 * shows. Within a builder, parts are created before the controllers that receive pointers to them,
 * so the order of the blocks matters.
 */
#include "ricochet/screens/ricochet_scenes.h"

#include <utility>

#include "engine/audio/audio_library.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "framework/core/particle_system_player.h"
#include "framework/tables/icon_table.h"
#include "framework/tables/table_manager.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_root.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/screen.h"
#include "hub_services/look/type.h"
#include "ricochet/data/achievements_manager.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/data/options.h"
#include "ricochet/data/tables.h"
#include "ricochet/round/board_builder.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_shake.h"
#include "ricochet/round/round_templates.h"
#include "ricochet/round/sfx.h"
#include "ricochet/screens/classic_play_subscene.h"
#include "ricochet/screens/hangar.h"
#include "ricochet/screens/hyper_play_subscene.h"
#include "ricochet/screens/infinite_scroll.h"
#include "ricochet/screens/intro_subscene.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/loader_scene.h"
#include "ricochet/screens/lobby_subscene.h"
#include "ricochet/screens/main_scene.h"
#include "ricochet/screens/native_banner.h"
#include "ricochet/screens/stage_play_subscene.h"
#include "ricochet/screens/subscene_manager.h"
#include "ricochet/screens/template_parts.h"
#include "ricochet/screens/ui_templates.h"

namespace Ricochet {

namespace {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;
using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;
using parts::Bottom;
using parts::Localized;

// The item that builds and upgrades ships, and that rewards pay out besides coins.
constexpr const char* kShipPartId = "IT00100500";

// The data every Ricochet scene reads, made once and kept across loads.
void EnsureSystems(engine::Engine& engine) {
  // The framework's pool, texts and options work in the engine that runs the game.
  QIB::Sys::Context::Bind(engine);
  // Effects sound through the game's sound service, in whichever engine runs it.
  Marmote::Vfx::ParticleSystemPlayer::SetSoundPlayer([](const engine::AudioClip& clip) {
    // The engine is looked up when a sound is due rather than captured, so the player follows
    // whichever engine is bound then; with none bound the sound is dropped.
    if (engine::Engine* running = QIB::Sys::Context::Engine()) PlaySfx(*running, &clip);
  });
  // A first run starts in the device's language when the game has it.
  QIB::Table::TextTable::SetDeviceLanguage(QIB::LanguageFromCode(engine.GetServices().language));
  // Both scene builders come through here, so a manager is created only when no instance exists.
  // The second scene to be built finds the first one's managers and keeps their state.
  if (!QIB::Table::TableManager::IsValidInstance()) {
    // BuildLoaderScene finds this object by its name, so the two strings have to stay the same.
    engine::Object& object = engine.CreateObject("TableManager");
    auto& tables = object.Add<QIB::Table::TableManager>();
    using QIB::Table::TableAsset;
    // This lists which tables there are and where they lie. The loader calls Initialize right
    // after this function returns, so a new table must be in the list by then.
    tables.m_tables = {TableAsset::Of<Data::ItemTable>("ricochet/tables/items.tsv"),
                       TableAsset::Of<Data::ShipTable>("ricochet/tables/ships.tsv"),
                       TableAsset::Of<Data::AchievementTable>("ricochet/tables/achievements.tsv"),
                       TableAsset::Of<Data::DailyRewardTable>("ricochet/tables/daily_rewards.tsv"),
                       TableAsset::Of<Data::SkillTable>("ricochet/tables/skills.tsv"),
                       TableAsset::Of<Data::EpisodeTable>("ricochet/tables/episodes.tsv"),
                       TableAsset::Of<QIB::Table::TextTable>("ricochet/tables/texts.tsv")};
    // Inside the guard, so the connection is made along with the table manager and not again when
    // the next scene is built.
    Options::ConnectTextTable();
  }
  if (!QIB::Table::IconTable::IsValidInstance()) {
    auto& icons = engine.CreateObject("IconTable").Add<QIB::Table::IconTable>();
    icons.m_atlasInfos = {QIB::Table::IconTable::AtlasInfo{QIB::Table::IconTable::Category::Icon, "ricochet/icons"},
                          QIB::Table::IconTable::AtlasInfo{QIB::Table::IconTable::Category::Shop, ""},
                          QIB::Table::IconTable::AtlasInfo{QIB::Table::IconTable::Category::Ship, "ricochet/ships"}};
  }
  // The pictures are stored in the order of the names below. Without a sprite library the object
  // is still created, with an empty list.
  if (!SpriteInsert::Instance()) {
    auto& pictures = engine.CreateObject("SpriteInsert").Add<SpriteInsert>();
    if (auto* sprites = engine.GetSystem<engine::SpriteLibrary>())
      for (const char* icon : {"icon_addball", "icon_bomb", "icon_linebomb", "icon_part", "icon_reflectball",
                               "icon_remove3line", "icon_reset", "icon_powerball"})
        pictures.allSprite.push_back(sprites->Get(std::string("ricochet/icons/") + icon));
  }
  if (!ContentConfigure::IsValidInstance()) {
    engine::Object& object = engine.CreateObject("ContentConfigure");
    auto& config = object.Add<ContentConfigure>();
    config.m_defLauncher = "falcon";
    config.m_remove3LineItemId = "IT00100400";
    // By ship category: Normal, Straight, Guided, Bombing, Cross.
    config.m_launcherCategoryColor = {engine::Color::Hex(0x9478FF), engine::Color::Hex(0x5C9BFF),
                                      engine::Color::Hex(0x35D99A), engine::Color::Hex(0xFF8A3D),
                                      engine::Color::Hex(0xFF5CA8)};
    // One watched advertisement in the hangar is worth three ship parts, while the daily one
    // further down pays 100 game points.
    config.m_hangarAdReward = Data::Reward(Data::RewardType::Item, kShipPartId, 3);
    config.m_supplies = {Data::Reward(Data::RewardType::GamePoint, "", 300)};
    config.m_classDiffModes = {{50, 2, 0.5f}, {100, 3, 0.5f}, {150, 4, 1.0f}};
    config.m_dailyAdReward = Data::Reward(Data::RewardType::GamePoint, "", 100);
  }
  if (!QIB::Table::IconTable::IsValidInstance()) {
    engine::Object& object = engine.CreateObject("IconTable");
    auto& icons = object.Add<QIB::Table::IconTable>();
    icons.m_atlasInfos[0] = {QIB::Table::IconTable::Category::Icon, "ricochet/icons"};
  }
  if (!LevelManager::IsValidInstance()) {
    engine::Object& object = engine.CreateObject("LevelManager");
    auto& levels = object.Add<LevelManager>();
    levels.m_stageInfo = {100, "stage"};
    levels.m_classicInfo = {100, "classic"};
    levels.m_100Info = {10, "ball100"};
    // The callback is stored in the very manager it needs, so it holds a checked reference instead
    // of a bare pointer and finds null if the manager has gone.
    engine::Ref<LevelManager> owner(&levels);
    // If the manager or the ads controller is missing, the request ends here and onReward is not
    // called, so callers must not count on an answer.
    levels.m_showRewarded = [owner](std::function<void()> onReward) {
      LevelManager* live = owner.Get();
      auto* ads = hub_services::AdsController::instance();
      if (live && ads) ads->ShowRewardBasedVideo(*live, std::move(onReward));
    };
  }
}

// Both scenes take their camera from here. The shared orthographic size matters beyond looks: the
// loader measures the sky picture with its own camera, and that measure fits the main scene only
// while the two sizes agree.
engine::Object& MakeCamera(engine::Scene& scene) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>().SetOrthographicSize(7);
  camera.Add<CameraShake>();
  return camera;
}

// The night sky behind the board, one square page of this many world units repeated as it scrolls.
constexpr const char* kBackdropPicture = "ricochet/night_sky";
// Used in three places that must agree: the size of the sky sprite, the step at which the scroll
// repeats it, and the pixel size the loader prepares.
constexpr float kBackdropPage = 16;

// Stacks the moving background under one root: the sky pages furthest back, the rush of stars
// above them, and slowly spawned sparks. The controller on the root is handed the star effect so
// that it can drive it when the backdrop speeds up.
void BuildBackdrop(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  auto* sprites = engine.GetSystem<engine::SpriteLibrary>();
  engine::Object& root = scene.CreateObject("Backdrop");
  auto& controller = root.Add<InfiniteScroll2dController>();
  // While the backdrop rushes, stars stream out from the middle and grow as they pass, as in a jump.
  engine::Object& rush = root.CreateChild("Rush");
  auto& streak = rush.Add<engine::ParticleSystem>();
  // There is no opening burst, just a steady stream. With a rate of 45 a second and lives of 0.6
  // to 1.0 seconds, about 36 stars are alive at a time. The end factor of 2.5 takes the largest
  // from 0.18 to 0.45. Both colours are the same apart from alpha, so stars fade without changing
  // hue.
  streak.SetSettings({.sprite = sprites ? sprites->Get("ricochet/spark") : nullptr,
                      .burst = 0,
                      .rate = 45,
                      .loop = true,
                      .lifetimeMin = 0.6f,
                      .lifetimeMax = 1.0f,
                      .speedMin = 7,
                      .speedMax = 13,
                      .sizeMin = 0.08f,
                      .sizeMax = 0.18f,
                      .endSizeFactor = 2.5f,
                      .startColour = palette::muted.WithAlpha(0.8f),
                      .endColour = palette::muted.WithAlpha(0)});
  // Above the sky pages at -100, or the stars would be hidden behind them, and still below
  // anything drawn at zero or higher.
  streak.SetSortingOrder(-80);
  controller.m_speedFx = streak;
  engine::Object& pages = root.CreateChild("Pages");
  auto& tiles = pages.Add<InfiniteScroll2d>();
  tiles.m_speed = 0.3f;
  engine::Object& first = pages.CreateChild("Page");
  auto& page = first.Add<engine::SpriteRenderer>();
  // Without a sprite library the page is still built and wired, just with no picture.
  if (sprites) page.SetSprite(sprites->Get(kBackdropPicture));
  page.SetSize({kBackdropPage, kBackdropPage});
  page.SetSortingOrder(-100);
  tiles.m_spriteRenderer = &page;
  // Has to equal the width and height given to the sprite above: a larger step would leave gaps
  // between repeats and a smaller one would overlap them.
  tiles.m_pageSize = kBackdropPage;
  tiles.m_page = 2;
  first.GetTransform().SetLocalPosition({0, 0});
  engine::Object& drift = root.CreateChild("Sparks");
  auto& elements = drift.Add<InfiniteScroll2dElements>();
  // Five times the 0.3 of the sky pages, so the sparks seem nearer than the sky behind them.
  elements.m_speed = 1.5f;
  elements.m_area = {10, 16};
  elements.m_tint = palette::muted.WithAlpha(0.5f);
  if (sprites) elements.m_elements = {sprites->Get("ricochet/spark"), sprites->Get("ricochet/dot")};
  elements.m_minScale = 0.1f;
  elements.m_maxScale = 0.35f;
  elements.m_minSpawnInterval = 0.3f;
  elements.m_maxSpawnInterval = 1.2f;
}

// The backdrop page is larger than the screen and takes a tenth of a second to rasterise, too long for the
// change into the game to wait for; the loader, whose camera is the game's, has it rasterised while it shows.
void PrepareBackdrop(engine::Engine& engine, const engine::Camera& camera) {
  // Must ask for the same picture, at the same size, as BuildBackdrop will show, or the work done
  // here does not help the main scene.
  auto* sprites = engine.GetSystem<engine::SpriteLibrary>();
  const engine::Sprite* picture = sprites ? sprites->Get(kBackdropPicture) : nullptr;
  // A missing library or picture just skips the preparation; the loader is built all the same.
  if (!picture) return;
  // World units become pixels through the camera and the current viewport. At 60 pixels per unit,
  // for example, a page of 16 units is prepared at 960 by 960.
  float pixels = kBackdropPage * camera.PixelsPerWorldUnit(engine.GetViewport());
  sprites->Prepare(*picture, pixels, pixels);
}

// A scene object that stays active with its panel as a hidden first child, as the game's screens expect.
engine::Object& HiddenPanel(engine::Object& canvas, const char* name, const char* title, const char* message,
                            const char* actionName, const char* actionCaption, std::function<void()> action) {
  // The holder fills the canvas and is never switched off here; the dialog inside it is what gets
  // shown and hidden. Title, message and captions are text keys, which is why each label goes
  // through Localized.
  engine::Object& holder = look::Node(canvas, name, look::Fill());
  look::DialogParts dialog = look::Dialog(holder, {.name = "Panel", .title = title, .size = {600, 440}});
  Localized(dialog.title);
  // The close callback belongs to a button within the panel it hides, so it keeps a checked
  // reference rather than a pointer.
  engine::Ref<engine::Object> panel(&dialog.root);
  auto close = [panel] {
    if (panel) panel->SetActive(false);
  };
  Localized(look::Label(dialog.body,
                        {.name = "Message", .text = message, .size = look::type::kBody, .colour = palette::muted}));
  // Close hides the panel without destroying it, so it can be shown again. The other button runs
  // the given action and nothing more: an action that wants the panel gone has to hide it itself.
  Localized(look::Button(dialog.actions, {.name = "Close", .caption = "close", .onClick = close}).caption);
  Localized(
      look::Button(
          dialog.actions,
          {.name = actionName, .caption = actionCaption, .style = look::Style::Primary, .onClick = std::move(action)})
          .caption);
  dialog.root.SetActive(false);
  return holder;
}

}  // namespace

// Sets up the card shown before the game. The mainScene number is not used while building; it is
// kept in the play button's callback and passed to the loader controller on a press.
void BuildLoaderScene(engine::Scene& scene, int mainScene) {
  engine::Engine& engine = scene.GetEngine();
  EnsureSystems(engine);
  // The card's own labels are in the player's language, so the texts are read before it shows.
  if (engine::Object* object = engine.Find("TableManager"))
    if (auto* tables = object->Get<QIB::Table::TableManager>()) tables->Initialize();
  // Needs this scene's camera to turn units into pixels, so the camera is made first. The
  // dereference relies on MakeCamera adding a Camera component.
  PrepareBackdrop(engine, *MakeCamera(scene).Get<engine::Camera>());
  engine::Object& canvas = look::ScreenCanvas(scene, {.sortingOrder = 10});
  engine::Object& controller = scene.CreateObject("Loader");
  auto& loader = controller.Add<IntroScene>();
  if (auto* audio = engine.GetSystem<engine::AudioLibrary>()) loader.m_audioSource = audio->Get("sound/ricochet/start");
  // Shared by the Home and Play callbacks, which do nothing once the loader controller is gone.
  engine::Ref<IntroScene> self(&loader);
  look::Button(canvas, {.name = "Home",
                        .icon = "common/icon_home",
                        .style = look::Style::Round,
                        .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {24, -24}, .size = {92, 92}},
                        .onClick = [self] {
                          if (self) self->OnHome();
                        }});
  engine::Object& art = look::Node(canvas, "Card", {.anchor = {0.5f, 0.5f}, .position = {0, 200}, .size = {560, 360}});
  art.Add<engine::Image>().SetSprite("home/card_ricochet");
  // The name of the game is shown as written, so unlike the subtitle and the captions it does not
  // go through Localized.
  look::Label(canvas, {.name = "Title",
                       .text = "Ricochet",
                       .size = look::type::kDisplay,
                       .place = {.anchor = {0.5f, 0.5f}, .position = {0, -60}, .size = {680, 130}}});
  Localized(look::Label(canvas, {.name = "Subtitle",
                                 .text = "loader_subtitle",
                                 .size = look::type::kBody,
                                 .colour = palette::muted,
                                 .place = {.anchor = {0.5f, 0.5f}, .position = {0, -140}, .size = {600, 50}}}));
  Localized(look::Button(canvas,
                         {.name = "Play",
                          .caption = "play",
                          .style = look::Style::Primary,
                          .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 260}, .size = {360, 110}},
                          .onClick =
                              [self, mainScene] {
                                if (self) self->playBtnclicked(mainScene);
                              }})
                .caption);
  // The maximum of 1 makes progress a fraction, so half loaded is 0.5. The lower controls are
  // stacked by their distance from the bottom edge: percent text from 130 to 170, bar from 180 to
  // 208, play button from 260 to 370. Changing one height or position means checking its
  // neighbours.
  look::BarParts bar =
      look::Bar(canvas, {.name = "Loading",
                         .maximum = 1,
                         .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 180}, .size = {480, 28}}});
  loader.m_loadingSlider = &bar.slider;
  loader.m_loadingText = &look::Label(
      canvas, {.name = "Percent",
               .text = "",
               .size = look::type::kCaption,
               .colour = palette::muted,
               .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 130}, .size = {300, 40}}});
  // The screen's fade, over everything else, hidden until a fade asks for it.
  engine::Object& fade = look::Node(canvas, "Fade", look::Fill());
  auto& cover = fade.Add<engine::Image>();
  cover.SetColor(palette::night);
  // The cover spans the whole canvas, so as a raycast target it would swallow the presses meant
  // for Home and Play beneath it.
  cover.SetRaycastTarget(false);
  loader.m_fadeImage = &fade;
}

// Assembles everything a round and its menus need. The world comes first, then the canvas and its
// panels, then the subscenes, and last the controller that ties them together.
void BuildMainScene(engine::Scene& scene) {
  engine::Engine& engine = scene.GetEngine();
  EnsureSystems(engine);
  // Both sets are registered before the board, the canvas and the subscenes are built, so the
  // templates are in place by the time those parts exist.
  RegisterRoundTemplates(engine);
  RegisterScreenTemplates(engine);
  engine::Object& camera = MakeCamera(scene);
  BuildBackdrop(scene);
  engine::Object& play = scene.CreateObject("PlayBoard");
  // There is one board for the whole scene: the three play subscenes and the main controller all
  // receive a pointer to it, so what one mode leaves on it is there for the next.
  BrickPlayBoard& board = BuildPlayBoard(play);
  // One point in the world shared by the intro and the hangar, so moving it shifts the ship in
  // both.
  engine::Object& anchor = scene.CreateObject("ShipAnchor");
  anchor.GetTransform().SetPosition({0, -1});

  // The canvas goes without a backdrop of its own because the sky and the board lie behind it in
  // the world and must show through.
  engine::Object& canvas = look::ScreenCanvas(scene, {.sortingOrder = 10, .backdrop = false});
  QIB::UI::BuildUiRoot(canvas,
                       {.initializeOrder = 0,
                        .ratios = {{.m_comment = "9:16 and narrower", .m_ratio = 0.5625f, .m_canvasScalerMatch = 0}}});
  // The callback captures nothing and looks the level manager up on each press, so it does nothing
  // if there is no instance by then.
  HiddenPanel(canvas, "CoinNotEnough", "coin_not_enough", "coin_not_enough_guide", "Watch", "watch", [] {
    if (LevelManager::IsValidInstance()) LevelManager::Instance()->addcoin();
  });
  // The place of a native advertisement, which stays empty: none is to be had.
  engine::Object& banner = look::Node(canvas, "NativeBanner", Bottom(0, {720, 200}));
  auto& native = banner.Add<NativeBanner>();
  // The component sits on the outer object and just the group within it is switched off, so the
  // component itself stays active.
  native.m_bannerGroup = &look::Node(banner, "Banner", look::Fill());
  native.m_bannerGroup->SetActive(false);
  // Captured as a plain pointer and used without a check, which relies on the engine outliving the
  // panels built in it.
  engine::Engine* host = &engine;
  HiddenPanel(canvas, "QuitPanel", "quit_title", "quit_guide", "Home", "leave", [host] { host->LoadScene("home"); });

  engine::Object& main = scene.CreateObject("Main");
  auto& achievements = main.Add<AchievementsManager>();
  achievements.m_dailyGroupAchievementId = "daily_group";
  achievements.m_weeklyGroupAchievementId = "weekly_group";
  engine::Object& subscenes = main.CreateChild("Subscenes");
  auto& manager = subscenes.Add<SubsceneManager>();
  // Both clips stay null without an audio library, and the subscenes are then given a null clip.
  const engine::AudioClip* lobbyMusic = nullptr;
  const engine::AudioClip* playMusic = nullptr;
  if (auto* audio = engine.GetSystem<engine::AudioLibrary>()) {
    lobbyMusic = audio->Get("music/ricochet_lobby");
    playMusic = audio->Get("music/ricochet_play");
  }
  auto& intro = subscenes.CreateChild("Intro").Add<IntroSubscene>();
  intro.m_name = "intro";
  intro.m_hudName = "Intro";
  intro.m_bgmAudioClip = lobbyMusic;
  intro.m_shipAnchor = &anchor;
  auto& lobby = subscenes.CreateChild("Lobby").Add<LobbySubscene>();
  lobby.m_name = "Lobby";
  lobby.m_hudName = "Lobby";
  lobby.m_bgmAudioClip = lobbyMusic;
  auto& hangar = subscenes.CreateChild("Hangar").Add<HangarSubscene>();
  hangar.m_name = "Hangar";
  hangar.m_hudName = "Hangar";
  hangar.m_bgmAudioClip = lobbyMusic;
  hangar.m_shipAnchor = &anchor;
  // Fills in what the play modes have in common through their base class. They share the HUD, the
  // music and the board, and differ here in name and mode. Capturing by reference is fine because
  // the lambda is used only within this function.
  auto setUp = [&](PlaySubscene& mode, const char* name, Mode playMode) {
    mode.m_name = name;
    mode.m_hudName = "PlayHud";
    mode.m_bgmAudioClip = playMusic;
    mode.m_playMode = playMode;
    mode.m_playBoard = &board;
  };
  setUp(subscenes.CreateChild("StagePlay").Add<StagePlaySubscene>(), "StagePlay", Mode::Stage);
  setUp(subscenes.CreateChild("ClassicPlay").Add<ClassicPlaySubscene>(), "ClassicPlay", Mode::Classic);
  // Kept in a variable, unlike the two modes above, because one of its own settings is changed
  // after the common set-up.
  auto& hundred = subscenes.CreateChild("100BallPlay").Add<HyperPlaySubscene>();
  setUp(hundred, "100BallPlay", Mode::Ball100);
  // One volley decides the hundred-ball round, so there is nothing to continue.
  hundred.m_enableRemove3Line = false;
  // Added last, since it takes pointers to the board, the subscene manager and the camera made
  // above.
  auto& controller = main.Add<MainScene>();
  controller.m_playBoard = &board;
  controller.m_subsceneManager = &manager;
  controller.m_mainCamera = camera.Get<engine::Camera>();
}

}  // namespace Ricochet
