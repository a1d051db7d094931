/*
 * Builds the home screen as one canvas whose controls all work through a single HomeManager.
 * BuildHomeScene adds that manager first, then passes it to a builder for each band of the screen.
 * Each builder lays out its widgets, stores in the manager those it must update later, and gives
 * the buttons callbacks that call back into it. The order of building is also the order of
 * drawing, so the dock comes before the buttons on it and the panels come last. The card area
 * takes the height left between the fixed bands at the top and the bottom.
 */
#include "home/home_scene.h"

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/ball_selection.h"
#include "home/card_grid.h"
#include "home/daily_mission.h"
#include "home/data.h"
#include "home/fortune_wheel.h"
#include "home/home_manager.h"
#include "home/quest_list.h"
#include "home/quit.h"
#include "home/rank_panel.h"
#include "home/rate.h"
#include "home/setting_manager.h"
#include "home/shop.h"
#include "hub_services/look/button.h"
#include "hub_services/look/card.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/screen.h"
#include "hub_services/meta/balance_text.h"
#include "hub_services/rank/count_up.h"

namespace home {
namespace {

namespace look = hub_services::look;

// Three rows of two cards, the fortune-wheel banner and the row of round controls share the screen.
constexpr engine::Vec2 kCardSize{324, 236};
// Height of the picture in a card of the base size; the other 236 - 124 = 112 units hold the
// card's texts.
constexpr float kCardArt = 124;
// Works out to 236 - 124 + 180 = 292: the 112 units of text stay as they are and only the picture
// grows, up to 180 high, which at 5:3 is 300 wide within the card's 324.
constexpr float kTallestCard = kCardSize.y - kCardArt + 180;  // where the 5:3 pictures fill the card's width
// Shared by the banner, the bottom of the middle area and the height of the dock, so moving the
// banner moves all three.
constexpr float kBannerBottom = 208;                          // above the bottom of the screen
// The title and the cards stand between the top bar and the banner, so that a screen taller than 9:16
// gives its extra height to them rather than leaving a band over the banner.
constexpr float kMiddleTop = 118;
// Comes to 208 + 96 + 18 = 322. The 96 repeats the banner's height in BuildWheelBanner and must
// change with it, or the cards would run into the banner or leave a wider gap than the 18 meant
// here.
constexpr float kMiddleBottom = kBannerBottom + 96 + 18;

// Lays out the bar from both ends: rank at the left, diamonds at the right, and coins 150 units in
// from the right, which clears the 136 of the diamonds pill by 14. The coins pill's left edge is
// then at 672 - 150 - 210 = 312, and the free-coins button beside it covers 216 to 304, clear of
// the rank control that ends at 192. Widening one piece means checking this sum again.
void BuildTopBar(engine::Object& canvas, HomeManager& home) {
  engine::Object& bar =
      look::Node(canvas, "TopBar", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -24}, .size = {672, 72}});
  look::PillParts rank = look::Badge(bar, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  home.txtrankinfo = &rank.value;
  // The text is tied to the record's rank as well as stored in the manager, so there are two ways
  // for it to be refreshed; the coins and diamonds below are set up alike.
  hub_services::FollowBalance(rank.value, &hub_services::PlayerRecord::Rank);
  // The badge and its caption open the rank panel: one control, as tall as a finger.
  look::Button(bar, {.name = "Rank",
                     .style = look::Style::Bare,
                     .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {-8, 0}, .size = {200, 92}},
                     .onClick = [&home] { home.ShowRank(); }});
  look::Label(bar, {.name = "RankCaption",
                    .text = "RANK",
                    .size = look::type::kCaption,
                    .colour = look::palette::muted,
                    .align = platform::TextAlign::Left,
                    .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {84, 0}, .size = {120, 40}}});
  look::PillParts coins =
      look::Pill(bar, {.name = "Coins",
                       .icon = "common/coin",
                       .text = "0",
                       .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-150, 0}, .size = {210, 64}}});
  home.txtcoinamount = &coins.value;
  hub_services::FollowBalance(coins.value, &hub_services::PlayerRecord::Totalgold);
  // Free coins for a video, beside the balance they go to.
  look::Button(coins.root, {.name = "FreeCoins",
                            .icon = "common/icon_plus",
                            .style = look::Style::Round,
                            .accent = look::palette::go,
                            .place = {.anchor = {0, 0.5f}, .pivot = {1, 0.5f}, .position = {-8, 0}, .size = {88, 88}},
                            .onClick = [&home] { home.ShowRewared(); }});
  look::PillParts diamonds = look::Pill(bar, {.name = "Diamonds",
                                              .icon = "common/diamond",
                                              .text = "0",
                                              .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {136, 64}}});
  home.txtdiamondamount = &diamonds.value;
  hub_services::FollowBalance(diamonds.value, &hub_services::PlayerRecord::Totaldiamond);
  // Hung from the canvas and not from the bar, at 126 below the top edge, which puts it under the
  // bar's lower edge at 24 + 72 = 96.
  look::PillParts noVideo = look::Pill(
      canvas, {.name = "NoVideo",
               .icon = "common/icon_video",
               .text = "No video to watch right now.",
               .ground = look::palette::dusk,
               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -126}, .size = {560, 76}}});
  noVideo.value.SetColor(look::palette::alert);
  // Built hidden; the manager gets the root, so showing or hiding it takes the icon and the text
  // along.
  noVideo.root.SetActive(false);
  home.noVideo = &noVideo.root;
}

// Makes one card for each configured game, in the order of the list. The places given here have no
// position, so all the cards start at the same spot; they are handed to the grid, which also holds
// the title and the size limits.
void BuildCards(engine::Object& canvas, HomeManager& home, const HomeConfig& config, CardGrid& grid) {
  for (const HomeGame& game : config.games) {
    look::CardParts card = look::Card(canvas, {.name = game.name,
                                               .caption = game.caption,
                                               .subtitle = game.subtitle,
                                               .art = game.art,
                                               .accent = game.accent,
                                               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = kCardSize},
                                               .artHeight = kCardArt});
    grid.cards.emplace_back(&card.root);
    // The callback copies game.play, because game refers into the caller's config and the click
    // can come long after that is gone. A game with no play function still gets its card, but a
    // tap on it does nothing from here.
    if (game.play) card.button.onClick.AddListener(home, [&home, play = game.play] { play(home); });
    // Without a best score the card keeps its configured subtitle; otherwise the count-up below
    // takes over that same text.
    if (game.best == BestScore::None) continue;
    auto& count = card.subtitle.GetObject().Add<hub_services::CountUp>();
    count.text = &card.subtitle;
    count.prefix = "Best ";
    // Gives the line a starting value of 0 in place of the configured subtitle until a real best
    // is shown. The manager has one field for each kind of score, so if two games named the same
    // kind, only the later card would be stored there.
    count.Show(0);
    (game.best == BestScore::Bestscore ? home.txthighscore : home.BallsHighscore) = &count;
  }
}

// The banner of the free fortune-wheel turn: the wheel, its name, and the countdown or "Claim Reward!".
void BuildWheelBanner(engine::Object& canvas, HomeManager& home) {
  look::ButtonParts banner = look::Button(
      canvas, {.name = "FortuneWheel",
               .style = look::Style::Accent,
               .accent = look::palette::coin,
               .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, kBannerBottom}, .size = {672, 96}},
               .onClick = [&home] { home.ShowDailyReward(); }});
  engine::Object& icon = look::Node(banner.root, "Wheel",
                                    {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {18, 4}, .size = {68, 68}});
  auto& wheel = icon.Add<engine::Image>();
  wheel.SetSprite("home/fortune_wheel");
  // The wheel and its marker must not take the pointer, or a tap on them would not reach the
  // banner's button beneath.
  wheel.SetRaycastTarget(false);
  engine::Object& dot = look::Node(icon, "Notification", {.anchor = {1, 1}, .position = {-4, -4}, .size = {24, 24}});
  auto& marker = dot.Add<engine::Image>();
  marker.SetSprite("common/glow");
  marker.SetColor(look::palette::alert);
  marker.SetRaycastTarget(false);
  // The manager keeps only the dot, a child of the wheel picture, so it can switch the marker
  // without touching the rest of the banner.
  home.Notification = &dot;
  look::Label(banner.root,
              {.name = "WheelCaption",
               .text = "Fortune wheel",
               .size = look::type::kBody,
               .colour = look::palette::ink,
               .align = platform::TextAlign::Left,
               .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {100, 4}, .size = {280, 48}}});
  // Starts empty; the manager holds the text and writes the countdown into it. It is aligned to
  // the right edge, so it grows toward the caption as it gets longer.
  home.RewardTime = &look::Label(
      banner.root, {.name = "RewardTime",
                    .text = "",
                    .size = look::type::kBody,
                    .colour = look::palette::ink,
                    .align = platform::TextAlign::Right,
                    .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-24, 4}, .size = {260, 48}}});
}

// The hub's own controls, when the application names none.
std::vector<HomeAction> DefaultActions() {
  return {{"Missions", "Missions", "common/icon_missions", [](HomeManager& home) { home.DailyMission(); }},
          {"Quests", "Quests", "common/icon_quests", [](HomeManager& home) { home.Quest(); }},
          {"Shop", "Shop", "common/icon_shop", [](HomeManager& home) { home.Shop(); }},
          {"Skins", "Skins", "common/icon_skins", [](HomeManager& home) { home.ShowBallSelection(); }},
          {"Settings", "Settings", "common/icon_settings", [](HomeManager& home) { home.ShowSetting(); }}};
}

// Plain night under the row of controls, fading into the star field above it in plain steps: a star that
// fell beneath a caption would break up its letters, whatever the screen's height.
void BuildDock(engine::Object& canvas) {
  // The solid part is 208 - 32 = 176 high, and the fade of 8 steps of 4 units adds 32, so the dock
  // ends exactly at the banner's lower edge. Changing the number or height of the steps means
  // changing the 32 too.
  constexpr float kSolid = kBannerBottom - 32;
  constexpr int kSteps = 8;
  constexpr float kStep = 4;
  engine::Object& dock = look::Node(canvas, "Dock", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {720, kSolid}});
  auto& ground = dock.Add<engine::Image>();
  ground.SetColor(look::palette::night);
  ground.SetRaycastTarget(false);
  for (int step = 0; step < kSteps; ++step) {
    // Each band is anchored to the top of the dock with its pivot at its own bottom, so the bands
    // stack upward from the solid part without overlapping; an overlap would show as a darker
    // line.
    engine::Object& band = look::Node(dock, "Fade",
                                      {.anchor = {0.5f, 1},
                                       .pivot = {0.5f, 0},
                                       .position = {0, kStep * static_cast<float>(step)},
                                       .size = {720, kStep}});
    auto& shade = band.Add<engine::Image>();
    // Dividing by one more than the number of steps keeps both ends visible steps: the lowest band
    // has alpha 1 - 1/9, about 0.89, and the highest 1 - 8/9, about 0.11, so none repeats the
    // solid ground or vanishes.
    shade.SetColor(look::palette::night.WithAlpha(1 - static_cast<float>(step + 1) / (kSteps + 1)));
    shade.SetRaycastTarget(false);
  }
}

// Spreads the actions evenly over the bar, each button with its caption below. The bar is 136
// high: 96 for the button, 30 for the caption and 10 between them. It reaches 36 + 136 = 172 above
// the screen's bottom, just inside the dock's solid 176.
void BuildActions(engine::Object& canvas, HomeManager& home, const HomeConfig& config) {
  // An empty list means the default controls, so from here on there is at least one action and the
  // division by their number is sound.
  const std::vector<HomeAction> actions = config.actions.empty() ? DefaultActions() : config.actions;
  BuildDock(canvas);
  engine::Object& bar = look::Node(canvas, "BottomBar",
                                   {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 36}, .size = {672, 136}});
  // Five actions get 134.4 units each. Buttons are 96 wide, so seven just touch (672 / 7 = 96) and
  // more would overlap.
  float each = 672.0f / static_cast<float>(actions.size());
  for (size_t i = 0; i < actions.size(); ++i) {
    const HomeAction& action = actions[i];
    // Centre of the slot, measured from the middle of the bar: with five actions the first is at
    // -336 + 67.2 = -268.8, the third at 0 and the last at 268.8.
    float x = -336 + each * (static_cast<float>(i) + 0.5f);
    look::ButtonParts button =
        look::Button(bar, {.name = action.name,
                           .icon = action.icon,
                           .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, 0}, .size = {96, 96}}});
    // The function is copied into the callback since the list is local to this call. An action
    // without one keeps its button, which then opens nothing.
    if (action.open) button.button.onClick.AddListener(home, [&home, open = action.open] { open(home); });
    look::Label(bar, {.name = action.name + "Caption",
                      .text = action.caption,
                      .size = look::type::kSmall,
                      .colour = look::palette::muted,
                      .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, 0}, .size = {each, 30}}});
  }
}

}  // namespace

// Expects a scene without a home screen yet. The manager has to exist before the builders run,
// because they write into it and their callbacks hold a reference to it; it lives on the canvas,
// as do the widgets that call it.
void BuildHomeScene(engine::Scene& scene, const HomeConfig& config) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>();

  engine::Object& canvas = look::ScreenCanvas(scene, {});
  auto& home = canvas.Add<HomeManager>();
  home.TimerMaxHours = 4;  // a free turn every four hours
  // The manager's own defaults are 0 minutes and 10 seconds, so the seconds must be cleared here
  // as well, or ten seconds would be left on top of the four hours.
  home.TimerMaxMinutes = 0;
  home.TimerMaxSeconds = 0;
  BuildTopBar(canvas, home);
  engine::Object& space = look::Node(canvas, "Middle", look::Fill());
  // Insets from the canvas edges: 322 at the bottom and 118 at the top, none at the sides. On a
  // canvas 1280 high that leaves 840 for the title and the cards.
  space.Rect()->Fill(0, kMiddleBottom, 0, kMiddleTop);
  engine::Object& middle = look::Node(space, "Cards", look::Fill());
  auto& grid = middle.Add<CardGrid>();
  grid.cardSize = kCardSize;
  grid.tallestCard = kTallestCard;
  engine::Text& title = look::Label(middle, {.name = "Title",
                                             .text = "Pentacade",
                                             .size = look::type::kTitle,
                                             .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {600, 90}}});
  // The grid gets the title's object besides the cards, as both share the height of the middle
  // area.
  grid.title = &title.GetObject();
  // The quest panel looks this component up when it is created and shows no rows without it, so it
  // must be in the scene before that panel can be opened.
  auto& data = canvas.Add<Data>();
  data.versionText = config.version;
  data.resetQuestTimer = config.resetQuestTimer;
  BuildCards(middle, home, config, grid);
  BuildWheelBanner(canvas, home);
  BuildActions(canvas, home, config);
  // These panels are not built now: the manager keeps pointers to their recipes and makes a panel
  // when it is asked for, so the recipes must outlive the screen. The panels below are built once,
  // at this point.
  home.DailyMissionPrefeb = &DailyMissionTemplate();
  home.questPrefeb = &QuestTemplate();
  home.ShopPrefeb = &ShopTemplate();
  home.DailyRewardPrefeb = &FortuneWheelTemplate();
  // Panels that stay in the scene, shown and hidden; the quit panel last, over all of them.
  home.RankPanel = &BuildRankPanel(canvas);
  // The manager also writes the rank inside the rank panel, so it takes that text from the panel's
  // component here.
  if (auto* panel = home.RankPanel->Get<RankPanel>()) home.txtDialogrank = panel->rank;
  home.SettingPrefeb = &BuildSettingPanel(canvas);
  home.ballselectionPanel = &BuildBallSelectionPanel(canvas);
  home.RateusPrefeb = &BuildRatePanel(canvas);
  home.QuitPrefeb = &BuildQuitPanel(canvas);
}

}  // namespace home
