/*
 * Builds the game's user interface on one canvas and wires it to the game's flow. BuildScreens
 * finds GameManager and GUIManager among the scene's roots, then adds the head-up display and the
 * overlays. The overlays start hidden, and GUIManager gets a reference to each. Buttons call the
 * scripts through lambdas, and the counters reach their labels through small text callbacks. The
 * pause panel differs: GUIManager gets a template for it instead of a finished object. Both
 * managers must be on root objects before BuildScreens runs.
 */
#include "ball_shooter/scene/screens.h"

#include <string>
#include <utility>

#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/flow/gui_manager.h"
#include "ball_shooter/flow/tutorial_gui.h"
#include "ball_shooter/scene/scores_above_field.h"
#include "ball_shooter/scene/screen_effects.h"
#include "ball_shooter/screens/game_over_gui.h"
#include "ball_shooter/screens/in_game_gui.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/dialogs/video_button.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/screen.h"
#include "hub_services/look/type.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/rank_bar.h"

namespace ball_shooter {
namespace {

namespace look = hub_services::look;
using engine::Object;

// Puts a counter's text on a label, with words around it.
ShowText On(engine::Text& text, std::string before = "", std::string after = "") {
  // The function owns its words and holds the label through a Ref that it checks on each call, so
  // it does nothing once the label is gone. With "Best " before, the value 120 shows as "Best
  // 120".
  return [label = engine::Ref<engine::Text>(text), before = std::move(before),
          after = std::move(after)](const std::string& value) {
    if (label) label->SetText(before + value + after);
  };
}

// A count-up on a label: the hub's, as every result screen's.
hub_services::CountUp& CountOn(engine::Text& text, std::string prefix, float seconds) {
  // The counter is added to the label's own object, beside the text it points to.
  auto& count = text.GetObject().Add<hub_services::CountUp>();
  count.text = &text;
  count.prefix = std::move(prefix);
  count.duration = seconds;
  return count;
}

// Places a box by its top centre, with y counted downwards from the parent's top. Top(0, {240,
// 66}) therefore ends exactly where Top(66, {240, 34}) begins, which is how the score and the best
// are stacked.
look::Place Top(float y, engine::Vec2 size) {
  return {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -y}, .size = size};
}

// The top bar; answers the score block in it.
Object& BuildHud(Object& canvas, InGameGUI& hud) {
  Object& bar = look::Node(canvas, "Hud", Top(18, {684, 104}));
  // The click handlers keep a plain reference to hud, which sits on the canvas above this bar, so
  // the script must stay there as long as the buttons do.
  look::ButtonParts pause = look::Button(bar, {.name = "Pause",
                                               .icon = "common/icon_pause",
                                               .style = look::Style::Round,
                                               .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {92, 92}},
                                               .onClick = [&hud] { hud.OnPauseButtonClick(); }});
  // Starts 12 past the 92 wide pause button and ends at 196, the width of the coin pill on the
  // other side. That leaves 292 of the bar's 684 for the 240 wide score block.
  look::ButtonParts help =
      look::Button(bar, {.name = "Help",
                         .icon = "common/icon_info",
                         .style = look::Style::Round,
                         .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {104, 0}, .size = {92, 92}},
                         .onClick = [&hud] { hud.OnTutorialButtonClick(); }});
  // ScoresAboveField looks up the children "Score" and "Best" by name to enlarge one and push the
  // other down, so renaming either here stops that.
  Object& middle = look::Node(bar, "Scores", {.size = {240, 104}});
  engine::Text& score =
      look::Label(middle, {.name = "Score", .text = "0", .size = look::type::kScore, .place = Top(0, {240, 66})});
  engine::Text& best = look::Label(middle, {.name = "Best",
                                            .text = "Best 0",
                                            .size = look::type::kCaption,
                                            .colour = look::palette::muted,
                                            .place = Top(66, {240, 34})});
  look::PillParts coins = look::Pill(bar, {.name = "Coins",
                                           .icon = "common/coin",
                                           .text = "0",
                                           .ground = look::palette::dusk,
                                           .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {196, 64}}});
  middle.Add<ScoreText>().show = On(score);
  middle.Add<HighScoreText>().show = On(best, "Best ");
  coins.root.Add<CoinText>().show = On(coins.value);
  // DressHud takes the parent of the score block as the display and puts the GUICanvas there, so
  // the block must be a direct child of the bar.
  DressHud({&pause.root, &help.root}, middle, coins.root);
  return middle;
}

// One row of icon and text. The 64 wide icon at the left and the 436 wide text at the right leave
// a gap of 20 in the 520.
void TutorialLine(Object& body, float y, const char* icon, engine::Color tint, const char* text) {
  Object& line = look::Node(body, "Line", Top(y, {520, 76}));
  Object& mark = look::Node(line, "Icon", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {64, 64}});
  auto& image = mark.Add<engine::Image>();
  image.SetSprite(icon);
  image.SetColor(tint);
  image.SetRaycastTarget(false);
  look::Label(line, {.name = "Text",
                     .text = text,
                     .size = look::type::kBody,
                     .align = platform::TextAlign::Left,
                     .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {436, 76}}});
}

void BuildTutorial(Object& canvas, GUIManager& gui) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "HowToPlay", .title = "How to play", .size = {620, 648}});
  auto& tutorial = dialog.root.Add<TutorialGUI>();
  // Rows are 76 high and start 92 apart, which leaves 16 between them; a fifth would start at 368.
  TutorialLine(dialog.body, 0, "ball_shooter/arrow", look::palette::shooter, "Drag down to aim, let go to shoot.");
  TutorialLine(dialog.body, 92, "ball_shooter/brick", look::palette::alert, "Each hit takes one off a brick.");
  TutorialLine(dialog.body, 184, "ball_shooter/plus_bonus", look::palette::white, "Catch rings for more balls.");
  TutorialLine(dialog.body, 276, "ball_shooter/over_line", look::palette::white, "Keep bricks above the red line.");
  look::Button(dialog.actions,
               {.name = "Home", .caption = "Home", .onClick = [&tutorial] { tutorial.onHomeButtonClick(); }});
  look::Button(dialog.actions,
               {.name = "Play", .caption = "Play", .style = look::Style::Primary, .onClick = [&tutorial] {
                  tutorial.OnCloseButtonClick();
                }});
  dialog.root.SetActive(false);
  gui.tutorialGUI = tutorial;
}

void BuildOffer(Object& canvas, GameManager& manager, GUIManager& gui) {
  Object& offer = canvas.GetEngine().Instantiate(hub_services::ContinueOfferTemplate(), &canvas);
  // The template must carry a VideoButton on its root object, as the result is used without a
  // check.
  auto& button = *offer.Get<hub_services::VideoButton>();
  // The state goes back to game before OneChance runs, so whatever that call does already finds
  // the game in play.
  button.onContinue = [&manager, &gui] {
    manager.gameState = GameState::game;
    manager.OneChance();
    gui.HidevideoGUI();
  };
  // Here the offer is hidden first, so it is out of the way before SetGameOver starts the end of
  // the game.
  button.onOfferEnded = [&manager, &gui] {
    gui.HidevideoGUI();
    manager.SetGameOver();
  };
  DressOffer(offer);
  offer.SetActive(false);
  gui.videoGUI = offer;
  // GUIManager can call this without knowing VideoButton; the Ref turns the call into nothing once
  // the button is gone.
  gui.skipVideo = [ref = engine::Ref<hub_services::VideoButton>(button)] {
    if (ref) ref->Skip();
  };
}

// This panel has no button or script to close it, so showing and hiding it is left to the holder
// of gui.LoadingGUI.
void BuildLoading(Object& canvas, GUIManager& gui) {
  Object& loading = look::Node(canvas, "Loading", look::Fill());
  auto& dim = loading.Add<engine::Image>();
  dim.SetColor(look::palette::dim);
  dim.SetCoversWindow(true);
  look::Label(loading,
              {.name = "Text", .text = "Loading…", .size = look::type::kHeading, .place = {.size = {400, 80}}});
  loading.SetActive(false);
  gui.LoadingGUI = loading;
}

void BuildResult(Object& canvas, GUIManager& gui) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "GameOver", .title = "Game over", .size = {620, 664}});
  auto& result = dialog.root.Add<GameOverGUI>();
  Object& body = dialog.body;
  // Added before the labels to lie behind them. 84 is the middle of the final score, whose box
  // runs from 24 to 144; move both together.
  AddScoreFlare(body, 84);
  look::Label(body, {.name = "ScoreCaption",
                     .text = "SCORE",
                     .size = look::type::kSmall,
                     .colour = look::palette::muted,
                     .place = Top(0, {300, 28})});
  engine::Text& score = look::Label(
      body, {.name = "FinalScore", .text = "0", .size = look::type::kDisplay, .place = Top(24, {400, 120})});
  engine::Text& best = look::Label(body, {.name = "Best",
                                          .text = "Best 0",
                                          .size = look::type::kCaption,
                                          .colour = look::palette::muted,
                                          .place = Top(146, {300, 34})});
  look::PillParts coins = look::Pill(body, {.name = "Coins",
                                            .icon = "common/coin",
                                            .text = "+0",
                                            .ground = look::palette::dusk,
                                            .place = Top(198, {300, 76})});
  coins.value.SetColor(look::palette::coin);
  // The 72 wide badge and the 440 wide bar stand at opposite ends of the 540, with 28 between
  // them.
  Object& rank = look::Node(body, "Rank", Top(300, {540, 72}));
  look::PillParts badge = look::Badge(rank, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  look::BarParts bar =
      look::Bar(rank, {.name = "RankBar", .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {440, 30}}});
  // The score, the coins and the rank bar all take result.duration, so one value sets the pace of
  // the three.
  result.scoreText = CountOn(score, "", result.duration);
  result.highScoreText = On(best, "Best ");
  result.coinText = CountOn(coins.value, "+", result.duration);
  auto& rankBar = dialog.root.Add<hub_services::RankBar>();
  rankBar._rankslider = &bar.slider;
  rankBar.rankNumber = &badge.value;
  rankBar.duration = result.duration;
  rankBar.LevelUpPrefeb = &hub_services::LevelUpTemplate();
  // Every fill of the bar, the refills after a rank-up too, picks up where the coin count was in its last
  // frame.
  rankBar.startFrom = [coinCount = result.coinText] {
    // With the coin count gone, the bar starts from 0.
    return coinCount ? static_cast<float>(coinCount->LastStep()) : 0;
  };
  result.rankBar = rankBar;
  look::Button(dialog.actions,
               {.name = "Home", .caption = "Home", .onClick = [&result] { result.OnShareButtonClick(); }});
  look::Button(dialog.actions,
               {.name = "Play", .caption = "Play again", .style = look::Style::Primary, .onClick = [&result] {
                  result.OnPlayButtonClick();
                }});
  // DressResult reads where the title and the buttons stand now and makes those the places they
  // settle in, so position them before this call, never after.
  DressResult(dialog.root, {.title = dialog.title->GetObject(),
                            .score = score.GetObject(),
                            .coins = coins.root,
                            .rank = rank,
                            .actions = dialog.actions});
  dialog.root.SetActive(false);
  gui.gameOverGUI = result;
}

// The shared pause panel, made on demand and gone when it closes.
engine::Template PauseTemplate(GUIManager& gui) {
  // The function captures gui by reference. The template is stored in that same GUIManager, so the
  // two belong together.
  return {"PauseCanvas", [&gui](Object& root) {
            look::Apply(root, look::Fill());
            hub_services::Pause& pause = hub_services::BuildPausePanel(root, {.activable = false, .startShown = true});
            // The manager is told first, then the panel is destroyed through a Ref, so a panel
            // that has already gone is left alone.
            pause.onResumed = [&gui, panel = engine::Ref<Object>(root)] {
              gui.HidePauseGUI();
              if (panel) panel->Destroy();
            };
          }};
}

}  // namespace

void BuildScreens(engine::Scene& scene, float fieldTop) {
  GameManager* manager = nullptr;
  GUIManager* gui = nullptr;
  // Looks at root objects only, not their children, and keeps the first match of each kind. The
  // two managers may share a root or sit on different ones.
  for (auto& root : scene.Roots()) {
    if (!manager) manager = root->Get<GameManager>();
    if (!gui) gui = root->Get<GUIManager>();
  }
  Object& canvas = look::ScreenCanvas(scene, {.name = "MainCanvas", .backdrop = false});
  // Added before BuildHud, because the display's buttons capture this script.
  auto& hud = canvas.Add<InGameGUI>();
  auto& scores = canvas.Add<ScoresAboveField>();
  scores.scores = BuildHud(canvas, hud);
  scores.fieldTop = fieldTop;
  BuildTutorial(canvas, *gui);
  BuildOffer(canvas, *manager, *gui);
  BuildLoading(canvas, *gui);
  BuildResult(canvas, *gui);
  gui->PausePrefeb = PauseTemplate(*gui);
}

}  // namespace ball_shooter
