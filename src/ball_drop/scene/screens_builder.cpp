/*
 * Builds the game's screens and dialogs under one canvas, and stores the pieces that change later,
 * such as labels, buttons and sliders, in the panel component that drives them. Each dialog takes
 * the same path: make the dialog, add its panel, fill the body and the actions, then call Hide,
 * which looks for the panel and so must come last. Presses come back as calls on the panel.
 * BuildScreens runs the builders in order and gives the manager the panels it works with.
 */
#include "ball_drop/scene/screens_builder.h"

#include <string>

#include "ball_drop/data/tables.h"
#include "ball_drop/field/game_single.h"
#include "ball_drop/scene/switch_animations.h"
#include "ball_drop/screens/centred_pair.h"
#include "ball_drop/screens/corner_fit.h"
#include "ball_drop/screens/game_panel.h"
#include "ball_drop/screens/inherit_click_event_trigger.h"
#include "ball_drop/screens/other_panels.h"
#include "ball_drop/screens/pass_panel.h"
#include "ball_drop/screens/pause_panels.h"
#include "ball_drop/screens/skins_panel.h"
#include "ball_drop/screens/ui_manager.h"
#include "engine/audio/audio_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/countdown.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/switches.h"

namespace ball_drop {
namespace {

namespace look = hub_services::look;
namespace palette = hub_services::look::palette;
using engine::Vec2;

// Hangs a box from the middle of its parent's top edge. y counts downwards, so Top(20, size)
// becomes the position (0, -20) with the box's own top edge there; x shifts it from the middle.
look::Place Top(float y, Vec2 size, float x = 0) {
  return {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, -y}, .size = size};
}

// The mirror of Top: the box stands on the parent's bottom edge and y counts upwards, so no sign
// is turned.
look::Place Bottom(float y, Vec2 size, float x = 0) {
  return {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, y}, .size = size};
}

engine::Object& Screen(engine::Object& canvas, const char* name) {
  return look::Node(canvas, name, look::Fill());
}

// Turns a panel and one of its methods into a click handler. The panel is captured by reference,
// so the handler must not be called once the panel is gone; the buttons here belong to the same
// screen as the panel they call.
template <class Panel>
std::function<void()> Call(Panel& panel, void (Panel::*act)()) {
  return [&panel, act] { (panel.*act)(); };
}

// The best score: its caption and its figure on one line, centred together as one group.
struct BestRowParts {
  // Both refer to texts that live in the scene; the struct owns neither.
  engine::Text& caption;
  engine::Text& value;
};
// The two boxes meet at the row's middle: the caption ends there, aligned right, and the value
// starts there, aligned left. CentredPair then gets both texts and the gap, since a figure's width
// changes with its digits and fixed boxes alone would leave the pair off centre.
BestRowParts BestRow(engine::Object& parent, float y, float height, engine::Color colour, const char* text, float gap) {
  engine::Object& row = look::Node(parent, "BestRow", Top(y, {320, height}));
  engine::Text& caption =
      look::Label(row, {.name = "BestCaption",
                        .text = "BEST",
                        .size = look::type::kSmall,
                        .colour = palette::muted,
                        .align = platform::TextAlign::Right,
                        .place = {.anchor = {0.5f, 0.5f}, .pivot = {1, 0.5f}, .size = {150, height}}});
  engine::Text& value =
      look::Label(row, {.name = "Best",
                        .text = text,
                        .size = look::type::kCaption,
                        .colour = colour,
                        .align = platform::TextAlign::Left,
                        .place = {.anchor = {0.5f, 0.5f}, .pivot = {0, 0.5f}, .size = {150, height}}});
  auto& pair = row.Add<CentredPair>();
  pair.caption = caption;
  pair.value = value;
  pair.gap = gap;
  return {caption, value};
}

engine::Object& RoundButton(engine::Object& parent, const char* name, const char* icon, look::Place place,
                            std::function<void()> onClick) {
  // Overwrites whatever size the caller gave, so callers pass only anchor, pivot and position.
  place.size = {96, 96};
  return look::Button(
             parent,
             {.name = name, .icon = icon, .style = look::Style::Round, .place = place, .onClick = std::move(onClick)})
      .root;
}

// A counter offer: an accent pill-shaped button with an icon and "+n balls".
engine::Text& Offer(engine::Object& parent, const char* name, const char* icon, engine::Color accent, look::Place place,
                    std::function<void()> onClick, engine::Ref<engine::Object>& root) {
  look::ButtonParts parts = look::Button(parent, {.name = name,
                                                  .caption = "+0",
                                                  .icon = icon,
                                                  .style = look::Style::Accent,
                                                  .accent = accent,
                                                  .place = place,
                                                  .onClick = std::move(onClick)});
  // Two results leave by different ways: root receives the whole button, for showing and hiding
  // the offer, while the return value is only the text of the count, for changing the figure.
  root = &parts.root;
  // "+n" and "balls" read as one line, centred on the room beside the icon.
  const float split = 84 + (place.size.x - 104) * 0.5f;
  // For a button 300 wide the split falls at 84 + 196 / 2 = 182. The count's holder runs from 84
  // to 178 and "balls" starts at 188, so 10 units part them. At 200 wide the split is 132, with
  // the texts meeting at 128 and 138. The caller must therefore give a real width in place.size.
  engine::Text& count = *parts.caption;
  count.SetAlignment(platform::TextAlign::Right);
  if (engine::Object* holder = count.GetObject().Parent()) holder->Rect()->Fill(84, 8, place.size.x - split + 4, 0);
  // One type size for the line, so that it reads as one phrase.
  look::Label(parts.root, {.name = std::string(name) + "Balls",
                           .text = "balls",
                           .size = look::type::kButton,
                           .colour = palette::ink,
                           .align = platform::TextAlign::Left,
                           .place = {.anchor = {0, 0.5f},
                                     .pivot = {0, 0.5f},
                                     .position = {split + 6, 2},
                                     .size = {place.size.x - split - 20, 40}}});
  return count;
}

// Lays out what is seen during play. The score, best, pause button and clock sit in a strip along
// the top; the fast button and the video offer hang from the corners node itself, because they
// belong at the bottom and the strip is only 120 high.
void BuildHud(engine::Object& screen, GamePanel& panel) {
  // The controls in the corners move out to a wide window's corners, clear of the field; the score stays
  // above the field's middle.
  engine::Object& corners = look::Node(screen, "Corners", look::Fill());
  corners.Add<CornerFit>();
  // The -40 becomes meaningful with the anchors set next: once they stretch across the parent, a
  // width is the difference from the parent's, so a parent 720 wide gives a strip of 680.
  engine::Object& hud = look::Node(corners, "Hud", Top(20, {-40, 120}));
  hud.Rect()->SetAnchors({0, 1}, {1, 1});  // across the corners' width, 20 in from each side
  panel.pauseGo = &RoundButton(hud, "Pause", "common/icon_pause", {.anchor = {0, 1}, .pivot = {0, 1}},
                               Call(panel, &GamePanel::OnPause));
  panel.labNow =
      &look::Label(hud, {.name = "Score", .text = "0", .size = look::type::kScore, .place = Top(0, {320, 70})});
  // No figure until there is a best.
  BestRowParts best = BestRow(hud, 72, 36, palette::coin, "", 16);
  // Refers to the caption's object, not to the row, so switching it off leaves the figure's own
  // object as it is. The figure is reached through labBest.
  panel.bestscore = &best.caption.GetObject();
  panel.labBest = &best.value;
  look::PillParts time =
      look::Pill(hud, {.name = "Time",
                       .icon = "ball_drop/icon_clock",
                       .text = "00:00",
                       .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, -16}, .size = {150, 64}}});
  panel.timeGo = &time.root;
  panel.labCostTim = &time.value;
  // Anchored at the bottom right, 24 in from both edges; the video offer below mirrors it at the
  // bottom left.
  panel.fastGo =
      &RoundButton(corners, "Fast", "ball_drop/icon_fast", {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-24, 24}},
                   Call(panel, &GamePanel::OnFast));
  panel.labGameVideo = &Offer(corners, "GameVideo", "common/icon_video", palette::diamond,
                              {.anchor = {0, 0}, .pivot = {0, 0}, .position = {24, 24}, .size = {200, 96}},
                              Call(panel, &GamePanel::OnGameVideo), panel.gameVideoGo);
}

// The start menu reads down from under the chute's last ball, which stands this far below the screen's top on
// every height (the emitter 200 down, its firing slot 168 below that): the logo, the start line, how to play,
// then today's offer, all above the field's opening rows.
constexpr float kUnderTheChute = 388;
// The touch-to-start area spans the field between the best score and the bottom bar.
constexpr float kGuideTop = 140;
// Both margins follow from what they clear. The best score ends at 20 + 72 + 36 = 128, so 140
// leaves 12; the bottom bar stands 36 up and is 110 high, so its top is at 146 and 160 leaves 14.
// Moving either neighbour means changing these too.
constexpr float kGuideBottom = 160;

// Builds the start menu in two groups. The veil, the two text lines and the offers are children of
// the guide and come and go with it; the logo and the bottom bar hang from the screen itself, so
// the panel holds separate references to them.
void BuildMenu(engine::Object& screen, GamePanel& panel) {
  // The touch-to-start area over the field: a press on it starts the game.
  engine::Object& guide = look::Node(screen, "Play", {.size = {680, 0}});
  guide.Rect()->SetAnchors({0.5f, 0}, {0.5f, 1});
  guide.Rect()->SetPivot({0.5f, 1});
  // The anchors span the full height, so the height given here is what to take off: 140 + 160 =
  // 300. On a canvas 1280 high the area is 980 high, and the top pivot with the position below
  // starts it 140 down.
  guide.Rect()->SetSizeDelta({680, -(kGuideTop + kGuideBottom)});
  guide.Rect()->SetAnchoredPosition({0, -kGuideTop});
  // Fully transparent, it shows nothing but gives the press something to land on.
  guide.Add<engine::Image>().SetColor(palette::night.WithAlpha(0));
  // The field waits behind the menu, dimmed across the whole window so that no edge cuts through its blocks.
  engine::Object& veil = look::Node(guide, "Veil", look::Fill());
  auto& dim = veil.Add<engine::Image>();
  dim.SetColor(palette::night.WithAlpha(0.55f));
  // The veil spreads over the whole window, far past the guide. If it took presses, those beside
  // the touch-to-start area would land on it as well.
  dim.SetRaycastTarget(false);
  dim.SetCoversWindow(true);
  auto& trigger = guide.Add<InheritClickEventTrigger>();
  trigger.onPointDown.AddListener(panel, [&panel] { panel.OnTouchStart(); });
  // Lets children of the guide be placed by their distance from the screen's top. The guide starts
  // 140 down, so under(388 + 244, size) gives Top(492, size), which is 632 down the screen.
  const auto under = [](float y, engine::Vec2 size) { return Top(y - kGuideTop, size); };
  look::Label(guide, {.name = "TapToStart",
                      .text = "Tap to start",
                      .size = look::type::kTitle,
                      .place = under(kUnderTheChute + 244, {600, 80})});
  look::Label(guide, {.name = "HowToPlayLine",
                      .text = "Aim, let go, and clear the blocks before they reach the top.",
                      .size = look::type::kBody,
                      .colour = palette::muted,
                      .place = under(kUnderTheChute + 324, {600, 80})});
  panel.guideGo = &guide;

  // A child of the screen, so it uses the distance as it is, without under. It fills 388 to 588;
  // the start line follows at 632, how to play at 712 and the offers at 816.
  engine::Object& logo = look::Node(screen, "Logo", Top(kUnderTheChute, {400, 200}));
  auto& art = look::Node(logo, "LogoArt", Top(0, {200, 130})).Add<engine::Image>();
  art.SetSprite("ball_drop/logo");
  // The logo lies over the touch-to-start area; with presses off, a tap on the picture goes
  // through to the area beneath.
  art.SetRaycastTarget(false);
  look::Label(logo,
              {.name = "GameTitle", .text = "Ball drop", .size = look::type::kTitle, .place = Top(126, {400, 72})});
  panel.logoGo = &logo;

  // The day's bonus and the start video's are never offered together: each takes the one place, part of the
  // touch-to-start area so that a press on it is the offer's alone.
  engine::Object& offers = look::Node(guide, "Offers", under(kUnderTheChute + 428, {300, 96}));
  panel.labDailyAdd = &Offer(offers, "Daily", "common/icon_gift", palette::coin, {.size = {300, 96}},
                             Call(panel, &GamePanel::OnDailyAdd), panel.dailyGo);
  panel.labStartVideo = &Offer(offers, "StartVideo", "common/icon_video", palette::diamond, {.size = {300, 96}},
                               Call(panel, &GamePanel::OnStartVideo), panel.startVideoGo);

  engine::Object& bar = look::Node(screen, "BottomBar", Bottom(36, {660, 110}));
  panel.bottomGo = &bar;
  // One row per button of the bar. slot is a pointer to a member and names the GamePanel reference
  // that receives the finished button, so a single loop can both build the buttons and hand them
  // over.
  struct Action {
    const char* name;
    const char* icon;
    void (GamePanel::*act)();
    engine::Ref<engine::Object> GamePanel::*slot;
  };
  const Action actions[] = {{"Home", "common/icon_home", &GamePanel::OnHome, &GamePanel::homeGo},
                            {"Settings", "common/icon_settings", &GamePanel::OnSetting, &GamePanel::settingGo},
                            {"HowToPlay", "common/icon_info", &GamePanel::OnHowToPlay, &GamePanel::howToPlayGo},
                            {"Skins", "common/icon_skins", &GamePanel::OnSkin, &GamePanel::skinGo},
                            {"Records", "ball_drop/icon_records", &GamePanel::OnRecords, &GamePanel::recordsGo}};
  // The 5 must match the rows of actions. A sixth button would also need new spacing, as the
  // present ones nearly fill the bar.
  for (int i = 0; i < 5; ++i) {
    // The centres run from -264 to 264 in steps of 132. With buttons 96 wide that leaves 36
    // between neighbours, and the outer edges at 312 stay inside the bar's half-width of 330.
    float x = -264.0f + 132.0f * static_cast<float>(i);
    panel.*actions[i].slot =
        &RoundButton(bar, actions[i].name, actions[i].icon, {.position = {x, 0}}, Call(panel, actions[i].act));
  }
}

GamePanel& BuildGamePanel(engine::Object& canvas, GameSingle& field) {
  engine::Object& screen = Screen(canvas, "GamePanel");
  auto& panel = screen.Add<GamePanel>();
  panel.field = &field;
  // Panel and field refer to each other: the panel acts on the field, and the field has its screen
  // to report to. Both links are set before the screen's contents are built.
  field.screen = &panel;
  // The menu goes first because later siblings are drawn over earlier ones. Its veil dims the
  // whole window, and the score and corner controls built next stay bright above it.
  BuildMenu(screen, panel);
  BuildHud(screen, panel);
  // Left until the menu and the play controls have filled in the panel's references.
  AddPlaySwitch(panel);
  return panel;
}

// Every dialog of the game eases in and out through its screen's animator, then waits hidden.
void Hide(look::DialogParts& dialog) {
  // The panel is found through its base class, so it must already be on the dialog's root when
  // Hide is called. Without one the dialog gets no easing but is still switched off.
  if (auto* panel = dialog.root.Get<BasePanel>()) AddDialogSwitch(*panel, dialog.panel);
  dialog.root.SetActive(false);
}

// Builds the pause dialog. game is the object that carries the UIManager, the root of the whole
// game, and is what PausedPanel receives; it is not the GamePanel's screen.
PausePanel& BuildPause(engine::Object& canvas, engine::Object& game) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "PausePanel", .title = "Paused", .size = {620, 520}});
  auto& panel = dialog.root.Add<PausePanel>();
  panel.PausedPanel = &game;
  engine::Object& switches = look::Node(dialog.body, "SwitchRow", Top(10, {420, 96}));
  panel.switches = &hub_services::BuildSoundSwitches(switches);
  engine::Object& more = look::Node(dialog.body, "More", Top(130, {420, 96}));
  // Three buttons 96 wide, 150 apart, leave gaps of 54 and reach 198 to each side, inside the
  // row's 210. The same row of three is used in the resume and game-over dialogs.
  RoundButton(more, "Settings", "common/icon_settings", {.position = {-150, 0}}, Call(panel, &PausePanel::OnSetting));
  RoundButton(more, "HowToPlay", "common/icon_info", {.position = {0, 0}}, Call(panel, &PausePanel::OnHowToPlay));
  RoundButton(more, "Share", "common/icon_share", {.position = {150, 0}}, Call(panel, &PausePanel::OnShare));
  look::Button(dialog.actions, {.name = "Home", .caption = "End", .onClick = Call(panel, &PausePanel::endgamePause)});
  look::Button(dialog.actions,
               {.name = "Restart", .caption = "Restart", .onClick = Call(panel, &PausePanel::OnRestart)});
  // The only action in the primary style here, which sets carrying on apart from ending or
  // restarting.
  look::Button(dialog.actions, {.name = "Play",
                                .caption = "Resume",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &PausePanel::OnResume)});
  Hide(dialog);
  return panel;
}

// Offers a choice about a game left unfinished: play on or start anew. It takes the pause dialog's
// row of small buttons, with the rank in the place of sharing.
ResumePanel& BuildResume(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "ResumePanel", .title = "Welcome back", .size = {600, 460}});
  auto& panel = dialog.root.Add<ResumePanel>();
  look::Label(dialog.body, {.name = "ResumeLine",
                            .text = "Your last game is waiting where you left it.",
                            .size = look::type::kBody,
                            .colour = palette::muted,
                            .place = Top(0, {520, 80})});
  engine::Object& more = look::Node(dialog.body, "More", Top(96, {420, 96}));
  RoundButton(more, "Settings", "common/icon_settings", {.position = {-150, 0}}, Call(panel, &ResumePanel::OnSetting));
  RoundButton(more, "HowToPlay", "common/icon_info", {.position = {0, 0}}, Call(panel, &ResumePanel::OnHowToPlay));
  RoundButton(more, "Rank", "ball_drop/icon_rank", {.position = {150, 0}}, Call(panel, &ResumePanel::OnRank));
  look::Button(dialog.actions,
               {.name = "Restart", .caption = "New game", .onClick = Call(panel, &ResumePanel::OnRestart)});
  look::Button(dialog.actions, {.name = "Play",
                                .caption = "Play on",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &ResumePanel::OnResume)});
  Hide(dialog);
  return panel;
}

// Builds the game-over dialog from the top down: praise, score, best, the coins and experience
// gained, the rank and a row of small buttons. keeper is an object that outlasts the dialog's
// showing; the rank bar's component goes there, while what it draws on stays in the dialog.
PassPanel& BuildPass(engine::Object& canvas, engine::Object& keeper) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "PassPanel", .title = "Game over", .size = {620, 840}});
  auto& panel = dialog.root.Add<PassPanel>();
  engine::Object& body = dialog.body;
  panel.labTitle = &look::Label(body, {.name = "Praise",
                                       .text = "AWESOME!",
                                       .size = look::type::kBody,
                                       .colour = palette::drop,
                                       .place = Top(0, {400, 40})});
  look::Label(body, {.name = "ScoreCaption",
                     .text = "SCORE",
                     .size = look::type::kSmall,
                     .colour = palette::muted,
                     .place = Top(44, {300, 28})});
  panel.labNow = &look::Label(
      body, {.name = "FinalScore", .text = "0", .size = look::type::kDisplay, .place = Top(70, {460, 120})});
  // Only the figure is kept, as the caption does not change. It starts at "0", unlike the one in
  // the play controls, which starts empty.
  panel.labBest = &BestRow(body, 190, 34, palette::muted, "0", 12).value;
  // Coins and experience share one row, 240 down: this pill is pinned to the body's left edge and
  // the next one to its right.
  look::PillParts coins =
      look::Pill(body, {.name = "Coins",
                        .icon = "common/coin",
                        .text = "+0",
                        .ground = palette::dusk,
                        .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {0, -240}, .size = {258, 76}}});
  coins.value.SetColor(palette::coin);
  panel.labGold = &coins.value;
  look::PillParts gain =
      look::Pill(body, {.name = "Experience",
                        .icon = "common/star",
                        .text = "+0",
                        .ground = palette::dusk,
                        .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, -240}, .size = {258, 76}}});
  gain.value.SetColor(palette::ricochet);
  if (gain.icon) gain.icon->SetColor(palette::ricochet);
  // The counter writes into the text of the pill just built, and the panel reaches it through
  // experience. With no audio library its sound is left unset.
  auto& xp = body.Add<hub_services::ExperienceCounter>();
  xp.showXp = &gain.value;
  if (auto* clips = canvas.GetEngine().GetSystem<engine::AudioLibrary>())
    xp.coinIncreSound = clips->Get("sound/hub/coin_incre_sound");
  panel.experience = &xp;
  engine::Object& rankRow = look::Node(body, "Rank", Top(340, {540, 72}));
  look::PillParts badge = look::Badge(rankRow, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  look::BarParts bar =
      look::Bar(rankRow, {.name = "RankBar", .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {440, 30}}});
  // The bar lives on the game's root, which stays shown, so a rank-up that has begun is finished.
  auto& rank = keeper.Add<hub_services::RankBar>();
  // The slider and the badge's figure belong to the dialog and are switched off with it, though
  // the component that moves them is not.
  rank._rankslider = &bar.slider;
  rank.rankNumber = &badge.value;
  // Only the address is kept, so the template must live at least as long as the bar.
  rank.LevelUpPrefeb = &hub_services::LevelUpTemplate();
  rank.canvasObj = &canvas;
  rank.duration = 0.3f;
  rank.firstDelay = 1.5f;
  panel.rankBar = &rank;
  engine::Object& more = look::Node(body, "More", Top(444, {420, 96}));
  RoundButton(more, "Settings", "common/icon_settings", {.position = {-150, 0}}, Call(panel, &PassPanel::OnSetting));
  RoundButton(more, "Share", "common/icon_share", {.position = {0, 0}}, Call(panel, &PassPanel::OnShare));
  RoundButton(more, "Rank", "ball_drop/icon_rank", {.position = {150, 0}}, Call(panel, &PassPanel::OnRank));

  // Home at the left; the next step beside it: play again, or the revive while it is offered.
  engine::Object& row = look::Node(dialog.actions, "ResultActions", look::Fill());
  // Placed by hand at the left of a node that fills the action area, because the other side has to
  // be a slot shared by two buttons.
  panel.homeBtn = &look::Button(row, {.name = "Home",
                                      .caption = "Home",
                                      .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {200, 96}},
                                      .onClick = Call(panel, &PassPanel::homepress)})
                       .root;
  // Play and Revive are both built into this one slot of 330 by 96 and cover each other exactly,
  // so the row keeps its shape whichever of them is shown. Both are left switched on here, and the
  // panel holds a reference to each for choosing between them.
  engine::Object& slot = look::Node(row, "Next", {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {330, 96}});
  panel.goonBtn = &look::Button(slot, {.name = "Play",
                                       .caption = "Play again",
                                       .style = look::Style::Primary,
                                       .place = look::Fill(),
                                       .onClick = Call(panel, &PassPanel::OnGoOn)})
                       .root;
  // The revive is the game's continue offer, in the continue look: the free video way as the main button, its
  // time left a ring that empties.
  look::ButtonParts revive = look::Button(slot, {.name = "Revive",
                                                 .caption = "Revive",
                                                 .icon = "common/icon_video",
                                                 .style = look::Style::Primary,
                                                 .place = {.size = {330, 96}},
                                                 .onClick = Call(panel, &PassPanel::watchVideo)});
  // The ring closes round the video mark, which shrinks to sit inside it.
  engine::Object& mark = revive.icon->GetObject();
  // The mark is reached through the revive button's icon without a check, so that button must keep
  // its icon. At 34 across inside a ring of 64, it has 15 clear on each side.
  mark.Rect()->SetSizeDelta({34, 34});
  mark.Rect()->SetAnchoredPosition({34, 4});  // the ring keeps the button's own margin
  // A child of the mark, so the ring stays centred on it wherever the mark is moved.
  look::CountdownParts countdown = look::Countdown(
      mark, {.fill = palette::ink, .groove = palette::ink.WithAlpha(0.2f), .place = {.size = {64, 64}}});
  panel.reviveTimeCountImg = &countdown.ring;
  panel.reviveBtn = &revive.root;
  Hide(dialog);
  return panel;
}

// Makes an empty scrolling view and returns the view, not its content; the callers add the list
// components to it.
engine::Object& ScrollList(engine::Object& parent, const char* name, look::Place place) {
  engine::Object& view = look::Node(parent, name, place);
  view.Add<engine::Image>().SetColor(palette::night.WithAlpha(0.5f));
  view.Add<engine::RectMask>();
  auto& scroll = view.Add<engine::ScrollRect>();
  // Sideways scrolling is off, upright scrolling on.
  scroll.SetAxes(false, true);
  engine::Object& content = view.CreateChild("Content");
  engine::RectTransform& rect = content.MakeRect();
  rect.SetAnchors({0, 1}, {1, 1});
  // The content is as wide as the view and starts with no height. With the pivot on its top edge,
  // a height given later grows downwards and the first row stays at the top.
  rect.SetPivot({0.5f, 1});
  rect.SetSizeDelta({0, 0});
  scroll.SetContent(&content);
  return view;
}

// Builds one of the three cells of a skin row. c is the column, 0 to 2, and picks both the place
// and the entry in each of the item's arrays, so cells[c], imgBalls[c] and the others all describe
// the same cell. The centres are at -170, 0 and 170, which leaves 20 between cells 150 wide.
void BuildSkinCell(engine::Object& row, SkinsItem& item, int c, const engine::Ref<SkinsPanel>& shop) {
  auto index = static_cast<size_t>(c);
  look::ButtonParts cell = look::Button(row, {.name = std::to_string(c),
                                              .style = look::Style::Accent,
                                              .accent = palette::raised,
                                              .place = {.anchor = {0.5f, 0.5f},
                                                        .position = {-170.0f + 170.0f * static_cast<float>(c), 0},
                                                        .size = {150, 150}}});
  engine::Ref<SkinsItem> owner(item);
  // The row number is read when the press comes, not stored when the cell is built: the list
  // recycles its rows, so the same cell can stand for another skin after scrolling. Both
  // references are checked first, and a press does nothing if either is gone.
  cell.button.onClick.AddListener(item, [owner, shop, c] {
    if (owner && shop) shop->OnItemClick(owner->row, c);
  });
  item.cells[index] = &cell.root;
  item.imgBottoms[index] = &cell.face;
  auto& ball = look::Node(cell.root, "Ball", {.size = {72, 72}}).Add<engine::Image>();
  // The pictures laid over the cell take no presses, so a tap anywhere on it still reaches the
  // button.
  ball.SetRaycastTarget(false);
  item.imgBalls[index] = &ball;
  // Behind the price of a skin not yet owned, the ball it will be: drawn under the owned ball, which covers it.
  auto& slot = look::Node(cell.root, "BallSlot", {.size = {104, 104}}).Add<engine::Image>();
  slot.SetSprite("common/ball_slot");
  slot.SetColor(palette::ink.WithAlpha(0.55f));
  slot.SetRaycastTarget(false);
  // Made after the ball, it would be drawn over it; moving it to the front of the order puts it
  // behind.
  slot.GetObject().SetAsFirstSibling();
  item.labCounts[index] = &look::Label(cell.root, {.name = "Missing",
                                                   .text = "",
                                                   .size = look::type::kHeading,
                                                   .colour = palette::ink,
                                                   .place = {.size = {120, 60}}});
  // Centred on the cell like the missing count above, so the two occupy the same spot.
  engine::Object& video = look::Node(cell.root, "Video", {.size = {64, 64}});
  auto& icon = video.Add<engine::Image>();
  icon.SetSprite("common/icon_video");
  icon.SetColor(palette::ink);
  icon.SetRaycastTarget(false);
  item.imgMvs[index] = &video;
  // Sits at the cell's upper right corner, its centre 24 in from both edges, clear of the ball in
  // the middle.
  engine::Object& check = look::Node(cell.root, "InUse", {.anchor = {1, 1}, .position = {-24, -24}, .size = {40, 40}});
  auto& mark = check.Add<engine::Image>();
  mark.SetSprite("common/check");
  mark.SetColor(palette::go);
  mark.SetRaycastTarget(false);
  item.imgSelects[index] = &check;
}

// Builds the skins dialog: the points at the top, a hint, and a scrolling list with three skins to
// a row. The list gets a recipe for a row rather than finished rows, so the cells are made when
// the list asks for them.
SkinsPanel& BuildSkins(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "SkinsPanel", .title = "Ball skins", .size = {640, 900}});
  auto& panel = dialog.root.Add<SkinsPanel>();
  look::PillParts points = look::Pill(
      dialog.body,
      {.name = "SkinPoints", .icon = "common/star", .text = "0", .ground = palette::dusk, .place = Top(0, {200, 64})});
  panel.labNowSP = &points.value;
  look::Label(dialog.body, {.name = "SkinHint",
                            .text = "A point each game; tap a skin to pay one in.",
                            .size = look::type::kCaption,
                            .colour = palette::muted,
                            .place = Top(70, {560, 34})});
  engine::Object& view = ScrollList(dialog.body, "SkinList", Top(112, {560, 500}));
  view.Add<engine::RecyclingList>();
  // Goes on the object that already has the RecyclingList; the records dialog adds the two in the
  // same order.
  auto& list = view.Add<ListView>();
  // The recipe is stored in the list and can run long after this function has returned, so it
  // carries its own reference by value and passes it on to each cell.
  engine::Ref<SkinsPanel> shop(panel);
  list.child = {"SkinRow", [shop](engine::Object& row) {
                  auto& item = row.Add<SkinsItem>();
                  for (int c = 0; c < 3; ++c)
                    BuildSkinCell(row, item, c, shop);
                }};
  // With cells 150 high this leaves 20 between rows, the same as between columns.
  list.childSize = 170;
  panel.listView = &list;
  look::Button(dialog.actions, {.name = "Close",
                                .caption = "Done",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &SkinsPanel::OnClose)});
  Hide(dialog);
  return panel;
}

// Builds the list of past results, along with a line for when there are none. The line lies over
// the list area, and its object is kept in the panel so that it can be switched separately from
// the list.
HistoryPanel& BuildHistory(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "HistoryPanel", .title = "Records", .size = {640, 860}});
  auto& panel = dialog.root.Add<HistoryPanel>();
  engine::Object& view = ScrollList(dialog.body, "HistoryList", Top(0, {580, 580}));
  panel.labEmptyGo = &look::Label(dialog.body, {.name = "NoRecords",
                                                .text = "No games yet. Your results show here.",
                                                .size = look::type::kBody,
                                                .colour = palette::muted,
                                                .place = Top(280, {520, 60})})
                          .GetObject();
  view.Add<engine::RecyclingList>();
  auto& list = view.Add<ListView>();
  list.child = {"HistoryRow", [](engine::Object& row) {
                  auto& item = row.Add<HistoryItem>();
                  auto& ground = row.Add<engine::Image>();
                  // The row's ground is only a backdrop; presses and drags pass to the list behind
                  // it.
                  ground.SetRaycastTarget(false);
                  item.imgBottom = &ground;
                  // Adds one column of the row. x is the column's left edge and width its room:
                  // the index takes 16 to 86, the date 90 to 320, the time 330 to 420 and the
                  // score 430 to 560, which leaves 20 free in a list 580 wide. Capturing the row
                  // by reference is fine, as the helper is used only while the row is being built.
                  auto text = [&row](const char* name, float x, float width, platform::TextAlign align) {
                    return &look::Label(
                        row,
                        {.name = name,
                         .text = "",
                         .size = look::type::kCaption,
                         .align = align,
                         .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {x, 0}, .size = {width, 40}}});
                  };
                  item.labIndex = text("Index", 16, 70, platform::TextAlign::Left);
                  item.labDate = text("Date", 90, 230, platform::TextAlign::Left);
                  // Time and score are aligned right so that their digits line up from row to row.
                  item.labSpendTim = text("Time", 330, 90, platform::TextAlign::Right);
                  item.labScore = text("Score", 430, 130, platform::TextAlign::Right);
                }};
  list.childSize = 64;
  panel.listView = &list;
  look::Button(dialog.actions, {.name = "Close",
                                .caption = "Close",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &HistoryPanel::OnClose)});
  Hide(dialog);
  return panel;
}

// Builds the settings dialog: the shared sound switches on top, and beneath them the game's own
// effects setting, made of two buttons that stand in one place.
SettingPanel& BuildSettings(engine::Object& canvas) {
  look::DialogParts dialog = look::Dialog(canvas, {.name = "SettingPanel", .title = "Settings", .size = {600, 520}});
  auto& panel = dialog.root.Add<SettingPanel>();
  engine::Object& switches = look::Node(dialog.body, "SwitchRow", Top(0, {420, 96}));
  panel.switches = &hub_services::BuildSoundSwitches(switches);
  engine::Object& effects = look::Node(dialog.body, "GameEffects", Top(130, {520, 96}));
  look::Label(effects, {.name = "GameEffectsCaption",
                        .text = "Game effects",
                        .size = look::type::kBody,
                        .align = platform::TextAlign::Left,
                        .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {280, 60}}});
  look::Place right{.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {180, 88}};
  // Each button names the present state and a press turns it over: On passes false to
  // OnSoundSwitch, Off passes true. Both use the place called right, so they cover each other and
  // only one should show at a time.
  panel.soundOn = &look::Button(effects, {.name = "EffectsOn",
                                          .caption = "On",
                                          .style = look::Style::Primary,
                                          .place = right,
                                          .onClick = [&panel] { panel.OnSoundSwitch(false); }})
                       .root;
  panel.soundOff =
      &look::Button(
           effects,
           {.name = "EffectsOff", .caption = "Off", .place = right, .onClick = [&panel] { panel.OnSoundSwitch(true); }})
           .root;
  look::Button(dialog.actions, {.name = "Close",
                                .caption = "Done",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &SettingPanel::OnClose)});
  Hide(dialog);
  return panel;
}

// Builds the rules dialog, which holds nothing but fixed text and one button.
HowToPlayPanel& BuildHowToPlay(engine::Object& canvas) {
  look::DialogParts dialog =
      look::Dialog(canvas, {.name = "HowToPlayPanel", .title = "How to play", .size = {620, 620}});
  auto& panel = dialog.root.Add<HowToPlayPanel>();
  const char* lines[] = {"Hold and slide to aim, then let go: your balls drop one after another.",
                         "Every hit takes one from a block. A block at zero bursts.",
                         "Catch a green ring for an extra ball, a gold one to grow a ball.",
                         "After each volley the blocks rise a row. Keep them off the top!"};
  // The lines stand 92 apart and are 84 high, so 8 is left between them and the last ends at 3 *
  // 92 + 84 = 360. Wrapping is on because the sentences are longer than the 540 units of one line.
  // The 4 must match the number of lines.
  for (int i = 0; i < 4; ++i)
    look::Label(dialog.body, {.name = "Rule" + std::to_string(i),
                              .text = lines[i],
                              .size = look::type::kBody,
                              .place = Top(static_cast<float>(i) * 92, {540, 84})})
        .SetWrap(true);
  look::Button(dialog.actions, {.name = "Close",
                                .caption = "Got it",
                                .style = look::Style::Primary,
                                .onClick = Call(panel, &HowToPlayPanel::OnGotIt)});
  Hide(dialog);
  return panel;
}

void BuildUnreached(engine::Object& canvas) {
  // Neither is opened by any screen; they are kept ready as the game's own.
  look::DialogParts rate = look::Dialog(canvas, {.name = "RatePanel", .title = "Rate the game", .size = {600, 360}});
  auto& stars = rate.root.Add<RatePanel>();
  engine::Object& row = look::Node(rate.body, "Stars", Top(20, {520, 96}));
  for (int i = 0; i < 5; ++i) {
    look::ButtonParts star =
        look::Button(row, {.name = "Star" + std::to_string(i),
                           .icon = "common/star",
                           .style = look::Style::Bare,
                           .place = {.position = {-200.0f + 100.0f * static_cast<float>(i), 0}, .size = {92, 92}},
                           .onClick = [&stars, i] { stars.OnStar(i); }});
    // Added in the order they are built, so starList[i] is the icon of star i, the same number its
    // press passes to OnStar, as long as each star has an icon.
    if (star.icon) stars.starList.emplace_back(star.icon);
  }
  look::Button(rate.actions, {.name = "Close", .caption = "Later", .onClick = Call(stars, &RatePanel::OnClose)});
  Hide(rate);
  look::DialogParts cheat = look::Dialog(canvas, {.name = "CheatPanel", .title = "Developer", .size = {600, 360}});
  auto& tools = cheat.root.Add<CheatPanel>();
  look::Button(cheat.actions,
               {.name = "AddBall", .caption = "+1 ball", .onClick = Call(tools, &CheatPanel::OnAddBall)});
  look::Button(cheat.actions, {.name = "AddScore", .caption = "+score", .onClick = Call(tools, &CheatPanel::OnScore)});
  look::Button(cheat.actions, {.name = "AddTime", .caption = "+time", .onClick = Call(tools, &CheatPanel::OnTime)});
  look::Button(cheat.actions, {.name = "Close", .caption = "Close", .onClick = Call(tools, &CheatPanel::OnClose)});
  Hide(cheat);
}

}  // namespace

// The order of the calls is also the order of drawing. The play screen comes first so that each
// dialog covers it, and the settings and how-to-play dialogs come after the pause, resume and
// game-over dialogs whose buttons lead to them, so they appear on top.
void BuildScreens(engine::Object& canvas, UIManager& manager, GameSingle& field) {
  // The manager's own object is the game's root. The pause dialog keeps it as PausedPanel, and the
  // game-over dialog puts its rank bar on it.
  engine::Object& game = manager.GetObject();
  manager.gamePanel = &BuildGamePanel(canvas, field);
  manager.pausePanel = &BuildPause(canvas, game);
  manager.resumePanel = &BuildResume(canvas);
  manager.passPanel = &BuildPass(canvas, game);
  manager.skinsPanel = &BuildSkins(canvas);
  manager.historyPanel = &BuildHistory(canvas);
  manager.settingPanel = &BuildSettings(canvas);
  manager.howToPlayPanel = &BuildHowToPlay(canvas);
  BuildUnreached(canvas);
}

}  // namespace ball_drop
