/*
 * Builds what lies over a run: the pause panel, the result card, the full-screen tap cover, the
 * toast and the bar with the score. Each builder lays out look nodes and hands their texts,
 * counters and bars to the component that will drive them, so the code here wires things up and
 * works out no results itself. The pause and result panels are wrapped as templates to be made on
 * demand, while the others go straight onto a canvas that the caller supplies.
 */
#include "snake_blocks/scenes/panels.h"

#include <utility>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/panel_intro.h"
#include "hub_services/look/pill.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/experience_pill.h"
#include "hub_services/rank/rank_bar.h"
#include "snake_blocks/flow/game_controller.h"
#include "snake_blocks/result/game_over.h"

namespace snake_blocks {

namespace {
namespace look = hub_services::look;
using engine::Vec2;

// Hangs a box from the middle of its parent's top edge. The y is a distance downwards and is
// negated here, so Top(146, size) puts the box's top edge 146 units below the parent's.
look::Place Top(float y, Vec2 size) {
  return {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -y}, .size = size};
}

void BuildPauseCanvas(engine::Object& root) {
  look::Apply(root, look::Fill());
  hub_services::BuildPausePanel(root, {.activable = false, .startShown = false});
}

void BuildResultPanel(engine::Object& root) {
  look::Apply(root, look::Fill());
  // GameOver goes on the root before the rest, because the labels and counters below are handed to
  // it and the two buttons call it.
  auto& panel = root.Add<GameOver>();
  look::DialogParts dialog = look::Dialog(root, {.name = "Result", .title = "Game over", .size = {620, 664}});
  engine::Object& body = dialog.body;
  look::Label(body, {.name = "ScoreCaption",
                     .text = "SCORE",
                     .size = look::type::kSmall,
                     .colour = look::palette::muted,
                     .place = Top(0, {300, 28})});
  panel.Yourscore = &look::Label(
      body, {.name = "FinalScore", .text = "0", .size = look::type::kDisplay, .place = Top(24, {420, 120})});
  auto& score = root.Add<hub_services::CountUp>();
  score.duration = 0.3f;
  panel.score = &score;
  // "Best" and the best score on one line under the score, as every result card reads: the word ends just left
  // of the middle and the number starts just right of it.
  engine::Object& best = look::Node(body, "BestRow", Top(146, {400, 34}));
  // Each half is 198 wide in a row of 400, which leaves 400 - 2 * 198 = 4 units between the word
  // and the number.
  look::Label(best, {.name = "BestCaption",
                     .text = "Best",
                     .size = look::type::kCaption,
                     .colour = look::palette::muted,
                     .align = platform::TextAlign::Right,
                     .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {198, 34}}});
  panel.Highscore = &look::Label(best, {.name = "Best",
                                        .text = "0",
                                        .size = look::type::kCaption,
                                        .colour = look::palette::muted,
                                        .align = platform::TextAlign::Left,
                                        .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {198, 34}}});
  look::PillParts coins =
      look::Pill(body, {.name = "Coins",
                        .icon = "common/coin",
                        .text = "+0",
                        .ground = look::palette::dusk,
                        .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {0, -198}, .size = {258, 76}}});
  coins.value.SetColor(look::palette::coin);
  auto& coinCount = root.Add<hub_services::CountUp>();
  coinCount.text = &coins.value;
  coinCount.prefix = "+";
  panel.cointext = &coinCount;
  auto& rank = root.Add<hub_services::RankBar>();
  auto& xp = root.Add<hub_services::ExperienceCounter>();
  // The same 198 as the coins pill above, so both pills share one line: coins at the left edge,
  // experience at the right.
  BuildRankRow(body, 198, rank, xp);
  rank.firstDelay = 1;
  panel.rankBar = &rank;
  panel.showXp = &xp;
  // The handler outlives this function. That is fine for panel, which refers to the component on
  // the root and not to a local object, but GameOver must stay there as long as the buttons do.
  look::Button(dialog.actions, {.name = "Home", .caption = "Home", .onClick = [&panel] { panel.Home(); }});
  look::Button(dialog.actions,
               {.name = "Play", .caption = "Play again", .style = look::Style::Primary, .onClick = [&panel] {
                  panel.Replay();
                }});
}
}  // namespace

// Both components are made by the caller: xp goes to the pill, and rank is given its slider, badge
// number, duration and level-up template here. A caller only has to add them and set what is its
// own, as the result panel does with firstDelay.
void BuildRankRow(engine::Object& parent, float y, hub_services::RankBar& rank, hub_services::ExperienceCounter& xp) {
  hub_services::ExperiencePill(parent, {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, -y}, .size = {258, 76}}, xp);
  // The pill above is 76 high, so a step of 104 leaves 28 units of air. With y = 198 the rank row
  // starts at 302.
  engine::Object& row = look::Node(parent, "Rank", Top(y + 104, {540, 72}));
  look::PillParts badge = look::Badge(row, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  look::BarParts bar =
      look::Bar(row, {.name = "RankBar", .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {440, 30}}});
  rank._rankslider = &bar.slider;
  rank.rankNumber = &badge.value;
  rank.duration = 0.3f;
  rank.LevelUpPrefeb = &hub_services::LevelUpTemplate();
}

// The recipe is a function-local static: it is made on the first call and shared by later ones, so
// a caller may keep the reference.
const engine::Template& PauseCanvasTemplate() {
  static const engine::Template recipe{"PauseCanvas", BuildPauseCanvas};
  return recipe;
}

const engine::Template& ResultPanelTemplate() {
  static const engine::Template recipe{"Gameover", BuildResultPanel};
  return recipe;
}

// Both texts hang under one bare button that fills the canvas, so hiding the returned root takes
// the words and the tap area away together.
TapOverlay BuildTapOverlay(engine::Object& canvas, const std::string& title, const std::string& howTo,
                           std::function<void()> onTap) {
  look::ButtonParts tap = look::Button(
      canvas, {.name = "Play", .style = look::Style::Bare, .place = look::Fill(), .onClick = std::move(onTap)});
  // At 0.35 opacity the cover only dims what lies behind it.
  tap.face.SetColor(look::palette::night.WithAlpha(0.35f));
  engine::Text& heading =
      look::Label(tap.root, {.name = "TapTitle",
                             .text = title,
                             .size = look::type::kTitle,
                             .place = {.anchor = {0.5f, 0.5f}, .position = {0, 60}, .size = {640, 90}}});
  look::Label(tap.root, {.name = "HowToPlay",
                         .text = howTo,
                         .size = look::type::kBody,
                         .colour = look::palette::muted,
                         .place = {.anchor = {0.5f, 0.5f}, .position = {0, -30}, .size = {620, 90}}});
  return {tap.root, heading};
}

engine::Object& BuildToast(engine::Object& canvas) {
  look::PillParts banner = look::Pill(
      canvas, {.name = "Toast",
               .ground = look::palette::dusk,
               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -140}, .size = {560, 80}}});
  banner.value.SetColor(look::palette::coin);
  banner.root.Add<look::PanelIntro>();
  // The toast is built whole and then switched off, so showing it takes no more than activating
  // the returned root.
  banner.root.SetActive(false);
  return banner.root;
}

void BuildHud(engine::Object& canvas, GameController& controller) {
  engine::Object& hud =
      look::Node(canvas, "Hud", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {680, 96}});
  look::Button(hud, {.name = "Pause",
                     .icon = "common/icon_pause",
                     .style = look::Style::Round,
                     .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {92, 92}},
                     .onClick = [&controller] {
                       // The state is read at the tap, not when the bar is built, so a tap in any
                       // state but GAME does nothing. The controller is held by reference and must
                       // outlive this button.
                       if (GameController::gameState == GameController::GameState::GAME) controller.Pause();
                     }});
  controller.ScoreText =
      &look::Label(hud, {.name = "Score", .text = "0", .size = look::type::kScore, .place = {.size = {300, 96}}});
}

}  // namespace snake_blocks
