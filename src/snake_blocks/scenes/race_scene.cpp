/*
 * Puts a race together on the row-climb field. BuildRaceScene makes the world first, then the
 * referee (Players), and each later builder hangs its widgets on the canvas and hands the referee
 * pointers to the bars, labels, round indicators and result screens. The buttons work the other
 * way: their callbacks hold references to the referee, PauseBehaviour and StartGame, so those
 * components must exist before the widgets and live as long as they do. RaceSpec decides which
 * parts are made, and so which referee fields stay unset.
 */
#include "snake_blocks/scenes/race_scene.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/pause.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "snake_blocks/race/pause_behaviour.h"
#include "snake_blocks/race/players.h"
#include "snake_blocks/race/start_game.h"
#include "snake_blocks/row_climb/slither.h"
#include "snake_blocks/row_climb/slither_spawner.h"
#include "snake_blocks/row_climb/spawner.h"
#include "snake_blocks/scenes/panels.h"
#include "snake_blocks/scenes/row_climb_world.h"

namespace snake_blocks {

namespace {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;
using engine::Vec2;

// What one of the eleven tournament screens says, by its number.
struct TournamentText {
  // The texts are string literals, so the table can stay constexpr and nothing has to own them.
  const char* title;
  const char* line;
  // True at 2, 3, 6, 7 and 10, where the tournament ends; BuildScreen then offers "Race again"
  // instead of "Next round".
  bool over;
};
// An entry's position is also its index in referee.screens, so moving a row changes which result
// shows which text. Wins are 0 to 3, losses 4 to 7, draws 8 to 10.
constexpr TournamentText kTournamentScreens[11] = {
    {"Round 1 won", "One down. Win the next and the cup is yours.", false},
    {"Round 2 won", "The third round decides.", false},
    {"Tournament won", "Two straight wins: 500 coins and a level up.", true},
    {"Tournament won", "You took the cup: 500 coins.", true},
    {"Round 1 lost", "Shake it off: two rounds to go.", false},
    {"Round 2 lost", "It comes down to the last round.", false},
    {"Tournament lost", "No win in two rounds. Try again.", true},
    {"Tournament lost", "Your rival takes the cup this time.", true},
    {"Round 1 drawn", "Neck and neck. On to round 2.", false},
    {"Round 2 drawn", "On to the third round.", false},
    {"Three draws", "Nobody blinked: 100 coins.", true},
};

// Takes y as a distance down from the parent's top edge and negates it, since positions grow
// upwards: Top(12, size) gives position {0, -12}, centred across the parent.
look::Place Top(float y, Vec2 size) {
  return {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -y}, .size = size};
}

// Returns the inner fill, not the track, because the fill amount is what the referee changes
// during the race. It starts at 0, so a bar looks empty until someone sets it.
engine::Image& FillBar(engine::Object& parent, const std::string& name, float y, engine::Color colour) {
  engine::Object& track = look::Node(parent, name, Top(y, {380, 22}));
  auto& groove = track.Add<engine::Image>();
  groove.SetSprite("common/bar_track");
  groove.SetType(engine::ImageType::Sliced);
  groove.SetColor(palette::night);
  groove.SetRaycastTarget(false);
  engine::Object& fillObject = look::Node(track, "Fill", look::Fill(3));
  auto& fill = fillObject.Add<engine::Image>();
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetColor(colour);
  fill.SetFillAmount(0);
  fill.SetRaycastTarget(false);
  return fill;
}

// The caption's box starts 6 units above the y given, and callers pass a y 4 less than their
// bar's: the player's caption gets 8 and starts 2 down, beside a bar that starts 12 down. The two
// numbers must move together.
void BarCaption(engine::Object& parent, const char* name, const char* text, float y) {
  look::Label(parent, {.name = name,
                       .text = text,
                       .size = look::type::kCaption,
                       .colour = palette::muted,
                       .align = platform::TextAlign::Left,
                       .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {20, -y + 6}, .size = {80, 34}}});
}

void BuildHud(engine::Object& canvas, Players& referee, PauseBehaviour& pause, const RaceSpec& spec) {
  // The clock's bar takes a row of its own; without it the panel ends below the distance labels.
  const float height = spec.timeBased ? 150 : 122;
  // Widths share out as follows: the strip takes 560 of the 680 on the right, leaving 120 for the
  // 92-wide pause button and a gap of 28.
  engine::Object& hud =
      look::Node(canvas, "Hud", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {680, height}});
  look::Button(hud, {.name = "Pause",
                     .icon = "common/icon_pause",
                     .style = look::Style::Round,
                     .place = {.anchor = {0, 1}, .pivot = {0, 1}, .size = {92, 92}},
                     .onClick = [&pause] { pause.PauseButton(); }});
  engine::Object& strip =
      look::Node(hud, "Progress", {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, 0}, .size = {560, height}});
  // A solid slab behind the bars, so the course passing beneath never shows through or muddles them.
  auto& slab = strip.Add<engine::Image>();
  slab.SetSprite("common/slab");
  slab.SetType(engine::ImageType::Sliced);
  slab.SetColor(palette::dusk);
  slab.SetRaycastTarget(false);
  // The bars' node is 470 wide and sits at the strip's right, so the 380-wide bars centred in it
  // start 135 from the strip's left edge, clear of the captions, which end at 100.
  engine::Object& bars = look::Node(strip, "Bars", {.anchor = {1, 1}, .pivot = {1, 1}, .size = {470, height}});
  BarCaption(strip, "YouCaption", "You", 8);
  BarCaption(strip, "RivalCaption", "Rival", 46);
  // The referee keeps raw pointers into the HUD, so these images must not be destroyed while it
  // still updates them.
  referee.player_fill = &FillBar(bars, "PlayerBar", 12, palette::snake);
  referee.AI_fill = &FillBar(bars, "RivalBar", 50, palette::race);
  // Returns a pointer to a label placed at one end of the bars. The offset of 45 is half of 470
  // minus 380, so the text lines up with the bar's own ends; it is empty until filled in. At 80
  // down and 30 high it ends at 110, within the shorter panel of 122.
  auto endLabel = [&bars](const char* name, float x, platform::TextAlign align) {
    return &look::Label(
        bars,
        {.name = name,
         .text = "",
         .size = look::type::kCaption,
         .colour = palette::muted,
         .align = align,
         .place = {
             .anchor = {x, 1}, .pivot = {x, 1}, .position = {x < 0.5f ? 45.0f : -45.0f, -80}, .size = {140, 30}}});
  };
  referee.min_text = endLabel("Start", 0, platform::TextAlign::Left);
  referee.max_text = endLabel("Goal", 1, platform::TextAlign::Right);
  if (spec.timeBased) {
    // The clock's bar is named as the racers' bars are, so its start and end labels read as the clock's.
    BarCaption(strip, "ClockCaption", "Time", 114);
    // Set for a timed race alone. The bar ends 140 down, which is why the panel grows to 150.
    referee.timer_fill = &FillBar(bars, "Clock", 118, palette::coin);
  }
  // One indicator a round, each shown in its own round.
  for (int round = 0; round < 3 && spec.tournament; ++round) {
    // Placed 14 below the HUD: the panel starts at 20 and is 122 high, so it ends at 142, and the
    // indicator starts at 34 + 122 = 156.
    engine::Object& indicator =
        look::Node(canvas, "Round" + std::to_string(round + 1),
                   {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -34 - height}, .size = {240, 48}});
    look::Pill(indicator, {.name = "RoundPill",
                           .text = "Round " + std::to_string(round + 1) + " of 3",
                           .ground = palette::dusk,
                           .place = look::Fill()});
    indicator.SetActive(false);
    // Added in round order, so the first entry belongs to round 1.
    referee.r.emplace_back(indicator);
  }
}

// Owns its strings because the tournament screens' names are put together at run time. The default
// for over lets the win, lose and draw screens leave it out.
struct ScreenText {
  std::string name, title, line;
  bool over = true;  // offers a new race; otherwise the next round
};

// A result screen of the race, hidden until the referee shows it.
engine::Object& BuildScreen(engine::Object& canvas, Players& referee, StartGame& start, const ScreenText& text,
                            bool rankRow) {
  look::DialogParts dialog =
      look::Dialog(canvas, {.name = text.name, .title = text.title, .size = {620, rankRow ? 560.0f : 380.0f}});
  look::Label(dialog.body, {.name = "Line",
                            .text = text.line,
                            .size = look::type::kBody,
                            .colour = palette::muted,
                            .place = Top(0, {540, 90})});
  if (rankRow) {
    // The rank bar and experience counter sit on the dialog's root, while BuildRankRow gives them
    // their widgets inside the body.
    auto& rank = dialog.root.Add<hub_services::RankBar>();
    auto& xp = dialog.root.Add<hub_services::ExperienceCounter>();
    BuildRankRow(dialog.body, 96, rank, xp);
    rank.firstDelay = 1;
    rank.canvasObj = canvas;
    // The amount is fixed text that repeats the 200 coins named in the win line; a change to the
    // prize has to reach both.
    look::PillParts coins = look::Pill(
        dialog.body, {.name = "Coins",
                      .icon = "common/coin",
                      .text = "+200",
                      .ground = palette::dusk,
                      .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {0, -96}, .size = {258, 76}}});
    coins.value.SetColor(palette::coin);
    // One screen per scene is built with a rank row, the plain win screen. A second would
    // overwrite these two pointers, and in a tournament they are not set here at all.
    referee.rankBar = &rank;
    referee.showXp = &xp;
  }
  look::Button(dialog.actions, {.name = "Home", .caption = "Home", .onClick = [&start] { start.LoadHome(); }});
  if (text.over)
    look::Button(dialog.actions,
                 {.name = "Play", .caption = "Race again", .style = look::Style::Primary, .onClick = [&referee] {
                    referee.Retry();
                  }});
  else
    look::Button(dialog.actions,
                 {.name = "Next", .caption = "Next round", .style = look::Style::Primary, .onClick = [&referee] {
                    referee.next_round();
                  }});
  dialog.root.SetActive(false);
  return dialog.root;
}

void BuildScreens(engine::Object& canvas, Players& referee, StartGame& start, const RaceSpec& spec) {
  // A tournament fills the eleven numbered screens and leaves win, lose and draw unset; other
  // races do the reverse. With both flags on, timeBased decides and the three plain screens are
  // built.
  if (spec.tournament && !spec.timeBased) {
    for (int i = 0; i < 11; ++i) {
      const TournamentText& text = kTournamentScreens[i];
      referee.screens[static_cast<size_t>(i)] = BuildScreen(
          canvas, referee, start, {"TournamentScreen" + std::to_string(i), text.title, text.line, text.over}, false);
    }
    return;
  }
  bool clock = spec.timeBased;
  referee.win = BuildScreen(
      canvas, referee, start,
      {"Win", "You win!", clock ? "Ahead when time ran out: 200 coins." : "First past your rival: 200 coins."}, true);
  referee.lose = BuildScreen(
      canvas, referee, start,
      {"Lose", "You lose", clock ? "Your rival led when time ran out." : "Your rival got there first."}, false);
  referee.draw = BuildScreen(canvas, referee, start, {"Draw", "A draw", "Dead level: 100 coins."}, false);
}

// StartGame and the tap overlay need each other: the overlay's tap calls StartTheGame, and
// StartGame works on the overlay's title and root. So the component is made first, the overlay
// second, and the links back are set last.
StartGame& BuildStart(engine::Object& canvas, engine::Scene& scene, const RaceSpec& spec) {
  auto& start = scene.CreateObject("StartGame").Add<StartGame>();
  const char* howTo = spec.timeBased ? "Drag to steer. Lead your rival when the clock runs out."
                                     : "Drag to steer. Reach the finish line before your rival.";
  StartGame* startRef = &start;
  TapOverlay tap = BuildTapOverlay(canvas, "Tap to start", howTo, [startRef] { startRef->StartTheGame(); });
  start.show_count = &tap.title;
  start.countdownObject = tap.root;
  return start;
}
}  // namespace

void BuildRaceScene(engine::Scene& scene, const RaceSpec& spec) {
  // A timed race has no finish line, since the clock ends it.
  RowClimbWorld world = BuildRowClimbWorld(scene, {.race = true, .finish = !spec.timeBased});
  auto& referee = scene.CreateObject("Players").Add<Players>();
  referee.player = world.player.GetObject();
  // Safe to dereference because race is true above; without it the world returns a null computer.
  referee.ai = world.computer->GetObject();
  referee.TimeBased = spec.timeBased;
  referee.isTurnament = spec.tournament;
  world.spawner.players = &referee;

  auto& pause = scene.CreateObject("PauseBehaviour").Add<PauseBehaviour>();
  BuildHud(world.canvas, referee, pause, spec);
  BuildPowerIcons(world.canvas);
  engine::Image& ring = BuildRespawnRing(world.canvas);
  // BuildHead puts Slither_Spawner on a child named "Respawn", so the name here must match the one
  // there. If either lookup fails the ring is simply not linked.
  if (engine::Object* respawn = world.player.GetObject().FindChild("Respawn"))
    if (auto* wait = respawn->Get<Slither_Spawner>()) wait->img = &ring;
  StartGame& start = BuildStart(world.canvas, scene, spec);
  // Comes after BuildStart because the Home buttons call into StartGame.
  BuildScreens(world.canvas, referee, start, spec);
  pause.pause_screen = &hub_services::BuildPausePanel(world.canvas, {.activable = true, .startShown = false});
}

}  // namespace snake_blocks
