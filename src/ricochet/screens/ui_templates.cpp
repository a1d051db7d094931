/*
 * Builds the object trees of the intro, the lobby, the play HUD, its banners and dialogs, and the
 * result screens in code. RegisterScreenTemplates ties a name to a builder, and the builder later
 * receives an empty root, adds the layer class to it, hangs the widgets under it and stores
 * references to them in the layer's fields. The builders only create and connect: texts left
 * blank, groups left hidden and shared places are for the layer classes to fill, show and switch.
 * The shared helpers keep buttons, counters, result dialogs and markers alike across the screens.
 */
#include "ricochet/screens/ui_templates.h"

#include <algorithm>

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_library.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particles.h"
#include "framework/core/particle_system_player.h"
#include "framework/core/template_library.h"
#include "framework/tween/tweener.h"
#include "framework/ui/ui_manag.h"
#include "framework/ui/ui_message.h"
#include "framework/ui/widgets/button_cool_timer.h"
#include "framework/ui/widgets/button_icon.h"
#include "framework/ui/widgets/progressive_point.h"
#include "framework/ui/widgets/progressive_slider.h"
#include "hub_services/dialogs/level_up.h"
#include "hub_services/dialogs/video_way.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/choice_dialogs.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/pill.h"
#include "hub_services/look/type.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/switches.h"
#include "ricochet/data/level_manager.h"
#include "ricochet/screens/achievement_indicator.h"
#include "ricochet/screens/consent_quit.h"
#include "ricochet/screens/hangar_templates.h"
#include "ricochet/screens/intro_subscene.h"
#include "ricochet/screens/item_widgets.h"
#include "ricochet/screens/lobby_subscene.h"
#include "ricochet/screens/reward_templates.h"
#include "ricochet/screens/stage_list.h"
#include "ricochet/screens/subscene_manager.h"
#include "ricochet/screens/switch_row.h"
#include "ricochet/screens/template_parts.h"
#include "ricochet/screens/text_list.h"
#include "ricochet/screens/ui_pause.h"
#include "ricochet/screens/ui_play.h"
#include "ricochet/screens/ui_remove3line.h"
#include "ricochet/screens/ui_result.h"

namespace Ricochet {

namespace {
using namespace builder;
// The consent's lines: the width they are cut to, and the height of each.
constexpr float kConsentWidth = 350, kConsentRowHeight = 28;
// The stage map's size when no catalogue is loaded.
constexpr std::int32_t StageMapStages = 20;

// A star the player has earned: gold, so that it reads apart from the dim slot under it.
void EarnedStar(engine::Object& star) {
  // The play HUD and the stage result lay this over a dim star with the same sprite, so switching
  // the gold object on or off is enough to show the rating. On the stage map it stands alone
  // inside the stars' group.
  auto& image = star.Add<engine::Image>();
  image.SetSprite("common/star");
  image.SetColor(palette::coin);
}

QIB::UI::Helper::ProgressivePoint& Counter(engine::Object& parent, const std::string& name, float size, Place place) {
  // The label starts at "0" and the ProgressivePoint sits on the same object with the label as its
  // output. Callers store the returned counter in their layer and let it write the text; they
  // don't set the label themselves.
  engine::Text& text = look::Label(parent, {.name = name, .text = "0", .size = size, .place = place});
  auto& point = text.GetObject().Add<QIB::UI::Helper::ProgressivePoint>();
  point.m_text = &text;
  return point;
}

void BuildIntro(engine::Object& root) {
  auto& intro = LayerRoot<UIIntro>(root, QIB::UI::UILayer::Type::Hud, false);
  intro.m_usingDefaultAnimation = false;
  look::Label(root, {.name = "Title", .text = "Ricochet", .size = look::type::kDisplay, .place = Top(220, {680, 140})});
  // Text ids such as "intro_tagline" have to pass through Localized, while literal words like the
  // title above are given to the label as they are. A caption id that skips this step would stay
  // an id on the screen.
  engine::Text& start = Localized(look::Label(root, {.name = "StartText",
                                                     .text = "intro_tagline",
                                                     .size = look::type::kHeading,
                                                     .colour = palette::muted,
                                                     .place = Top(380, {340, 70})}));
  // The field takes the whole object and not the text, so the layer can switch the label off
  // together with the tweener added below.
  intro.m_startText = &start.GetObject();
  // It breathes while it waits for the player.
  auto& breathe = start.GetObject().Add<QIB::Tween::AlphaTweener>();
  // The alpha swings between 1 and 0.45 and never reaches 0, so the line stays readable at its
  // dimmest.
  breathe.from = 1;
  breathe.to = 0.45f;
  breathe.m_duration = 0.9f;
  breathe.m_loopStyle = QIB::Tween::LoopStyle::PingPong;
  breathe.m_easeType = QIB::Tween::Type::EaseInOut;
  breathe.m_playAtStart = true;
  look::ButtonParts play = look::Button(root, {.name = "Play",
                                               .caption = "start",
                                               .style = Style::Primary,
                                               .place = Bottom(160, {320, 104}),
                                               .onClick = Call(intro, &UIIntro::OnStartRequest)});
  Localized(play.caption);
  intro.m_startButton = &play.root;
  look::Button(root, {.name = "Settings",
                      .icon = "common/icon_settings",
                      .style = Style::Round,
                      .place = Corner({1, 1}, {-24, -24}, {92, 92}),
                      .onClick = Call(intro, &UIIntro::OnSetting)});
}

// A small round marker at a button's corner: something waits there.
engine::Object& Marker(engine::Object& button) {
  // The pivot is the dot's own centre, set 12 in from the corner on both axes. With a size of 30
  // it reaches 3 past the button's edges, so it sits on the corner instead of inside the face.
  engine::Object& dot =
      look::Node(button, "Marker", {.anchor = {1, 1}, .pivot = {0.5f, 0.5f}, .position = {-12, -12}, .size = {30, 30}});
  auto& image = dot.Add<engine::Image>();
  image.SetSprite("ricochet/dot");
  image.SetColor(palette::alert);
  // The dot lies over the button, so it must let taps through or the corner of the button would go
  // dead.
  image.SetRaycastTarget(false);
  return dot;
}

// The missions, the daily reward and the roulette, in a row under the stage map.
void BuildLobbyRewards(engine::Object& root, UILobby& lobby) {
  // The map above starts at 290 and is 560 high, so it ends at 850 and the row follows 12 below.
  // The three buttons are 210 wide with centres 225 apart, which leaves gaps of 15 and fills the
  // 660 of the row exactly.
  engine::Object& row = look::Node(root, "Rewards", Top(862, {660, 96}));
  auto place = [](float x) { return Place{.anchor = {0.5f, 0.5f}, .position = {x, 0}, .size = {210, 96}}; };
  look::ButtonParts missions = look::Button(row, {.name = "Missions",
                                                  .caption = "lobby_missions",
                                                  .icon = "common/icon_missions",
                                                  .place = place(-225),
                                                  .onClick = [] {
                                                    if (QIB::UI::UiManag::IsValidInstance())
                                                      QIB::UI::UiManag::Instance()->Open("Mission");
                                                  }});
  parts::Localized(missions.caption);
  // The missions' marker is handed to an AchievementIndicator on the button itself, whereas the
  // daily and roulette markers go to fields of the lobby. Whoever changes when a marker shows has
  // to look in the matching class.
  auto& indicator = missions.root.Add<AchievementIndicator>();
  indicator.m_indicators.emplace_back(Marker(missions.root));
  // The callback given to Open can run after the lobby has been destroyed, so it holds a reference
  // that is tested before use instead of a plain pointer.
  engine::Ref<UILobby> self(&lobby);
  look::ButtonParts daily = look::Button(
      row,
      {.name = "Daily", .caption = "lobby_daily", .icon = "common/icon_gift", .place = place(0), .onClick = [self] {
         if (!QIB::UI::UiManag::IsValidInstance()) return;
         QIB::UI::UiManag::Instance()->Open("DailyReward", {}, [self] {
           if (UILobby* live = self.Get()) live->UpdateDailyRewardStatus();
         });
       }});
  parts::Localized(daily.caption);
  lobby.m_dailyRewardIndicator = &Marker(daily.root);
  look::ButtonParts wheel = look::Button(row, {.name = "Roulette",
                                               .caption = "lobby_wheel",
                                               .icon = "ricochet/icon_wheel",
                                               .place = place(225),
                                               .onClick = Call(lobby, &UILobby::OnRoulette)});
  parts::Localized(wheel.caption);
  lobby.m_rouletteIndicator = &Marker(wheel.root);
  // The icon is optional in the button's parts. Without one no tweener is made and
  // m_rouletteTweener stays empty, so code that uses the field has to test it.
  if (wheel.icon) {
    auto& pulse = wheel.icon->GetObject().Add<QIB::Tween::ScaleTweener>();
    pulse.m_to = {1.18f, 1.18f};
    pulse.m_duration = 0.6f;
    pulse.m_loopStyle = QIB::Tween::LoopStyle::PingPong;
    pulse.m_easeType = QIB::Tween::Type::EaseInOut;
    lobby.m_rouletteTweener = &pulse;
  }
}

// One stage button of the map, named so that the row finds its five in left-to-right order.
void BuildStageColumn(engine::Object& row, int column) {
  // Columns 0 to 4 are centred at -256, -128, 0, 128 and 256. Cells of 112 at steps of 128 leave
  // gaps of 16, and the five together span 624 of the row's 640.
  engine::Object& cell =
      look::Node(row, "Column" + std::to_string(column),
                 {.position = {-256.0f + 128.0f * static_cast<float>(column), 0}, .size = {112, 112}});
  // The StageColumn gets a reference to each part that changes with the stage's state. The builder
  // sets no state itself: number, frame picture, stars, lock, glow and arrow are all created at
  // once, and the column decides which of them apply.
  auto& stage = cell.Add<StageColumn>();
  look::ButtonParts button = look::Button(cell, {.name = "StageButton",
                                                 .style = Style::Accent,
                                                 .accent = palette::ricochet,
                                                 .place = look::Fill(),
                                                 .onClick = Call(stage, &StageColumn::OnClick)});
  stage.m_stageButton = &button.button;
  // The negative inset makes the frame 3 larger than the button on each side, so it surrounds the
  // face and doesn't cover its edge. It ignores raycasts because it lies over the button.
  engine::Object& ring = look::Node(button.root, "Frame", look::Fill(-3));
  auto& frame = ring.Add<engine::Image>();
  frame.SetType(engine::ImageType::Sliced);
  frame.SetRaycastTarget(false);
  stage.m_frameImage = &frame;
  // The frame image is given no sprite here. These three paths are what the column has to choose
  // from, so the frame stays without a picture until a stage has been assigned to it.
  stage.m_clearedSprite = "ricochet/stage_frame_cleared";
  stage.m_playingSprite = "ricochet/stage_frame_playing";
  stage.m_lockSprite = "ricochet/stage_frame_locked";
  stage.m_stageNumber = &look::Label(
      button.root,
      {.name = "Number", .text = "", .size = look::type::kBody, .colour = palette::ink, .place = Top(14, {100, 48})});
  // The stars take the strip from 10 to 40 above the button's bottom and the lock below takes 8 to
  // 44, so they overlap. They are separate groups for that reason: the column can show one and
  // hide the other.
  engine::Object& stars = look::Node(button.root, "Cleared", Bottom(10, {96, 30}));
  stage.m_clearedGroup = &stars;
  // Centres at -30, 0 and 30 with a size of 28 leave gaps of 2 and stay inside the group's 96. The
  // images are stored from left to right, so index 0 is the first star.
  for (int s = 0; s < 3; ++s) {
    engine::Object& star = look::Node(stars, "Star" + std::to_string(s),
                                      {.position = {-30.0f + 30.0f * static_cast<float>(s), 0}, .size = {28, 28}});
    EarnedStar(star);
    stage.m_starImage.emplace_back(star);
  }
  engine::Object& lock = look::Node(button.root, "Lock", Bottom(8, {36, 36}));
  lock.Add<engine::Image>().SetSprite("common/lock");
  stage.m_lockGroup = &lock;
  engine::Object& focus = look::Node(cell, "Next", {.position = {0, 0}, .size = {128, 128}});
  auto& glow = focus.Add<engine::Image>();
  glow.SetSprite("common/glow");
  glow.SetColor(palette::go.WithAlpha(0.6f));
  glow.SetRaycastTarget(false);
  // The glow is created after the button, so it is moved to the front of the children to lie
  // behind it. At 128 against the button's 112 it shows as a rim of 8 on each side.
  focus.SetSiblingIndex(0);
  stage.m_focusedObject = &focus;
  // The arrow turns about the button's centre, from its top edge to a side for the steps along a row.
  engine::Object& arrow = look::Node(cell, "Arrow", look::Fill());
  // The head is a child of an object that fills the cell, so turning that parent carries the head
  // round the cell's centre. At rest it spans 2 to 14 above the cell, inside the 28 that separate
  // the cells of two neighbouring rows.
  engine::Object& head =
      look::Node(arrow, "Head", {.anchor = {0.5f, 1}, .pivot = {0.5f, 0}, .position = {0, 2}, .size = {32, 12}});
  auto& chevron = head.Add<engine::Image>();
  chevron.SetSprite("ricochet/stage_arrow");
  chevron.SetColor(palette::muted);
  chevron.SetRaycastTarget(false);
  stage.m_arrowIndicator = &arrow;
  stage.m_arrowImage = &head;
}

// A block's star reward, which the map keeps hidden: the rows it shows are stage rows.
void BuildStageGroup(engine::Object& row, StageListItemViewsHolder& holder) {
  // Unlike the stage columns, these parts aren't stored in the holder; only the claim button's
  // handler is tied to it. Code that needs the label, the bar or the markers has to reach them
  // through the tree, so treat their names and nesting as something other code may depend on.
  engine::Object& group = look::Node(row, "Group", look::Fill());
  // The texts and the bar are 400 wide and moved 100 to the left, so they cover -300 to 100 across
  // a row of 640. The claim button's left edge is at 204, which keeps the two apart.
  look::Label(group, {.name = "Group Label", .text = "", .size = look::type::kBody, .place = Top(10, {400, 44}, -100)});
  look::Bar(group, {.name = "Progress", .fill = palette::coin, .maximum = 1, .place = Bottom(30, {400, 22}, -100)});
  look::Label(group, {.name = "Progress Label",
                      .text = "0/60",
                      .size = look::type::kSmall,
                      .colour = palette::muted,
                      .place = Bottom(56, {400, 30}, -100)});
  look::ButtonParts claim =
      look::Button(group, {.name = "Reward",
                           .icon = "common/icon_gift",
                           .style = Style::Round,
                           .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-20, 0}, .size = {96, 96}},
                           .onClick = Call(holder, &StageListItemViewsHolder::OnClaim)});
  // The dot and the check mark are both created active under the claim button. They stand for two
  // different states, so the group needs them set before it is shown.
  engine::Object& available = look::Node(claim.root, "Available", {.anchor = {1, 1}, .size = {26, 26}});
  auto& dot = available.Add<engine::Image>();
  dot.SetSprite("ricochet/dot");
  dot.SetColor(palette::alert);
  engine::Object& claimed = look::Node(claim.root, "Claimed", look::Fill(18));
  claimed.Add<engine::Image>().SetSprite("common/check");
  // Each row is built with a group, but the group starts hidden so that the row shows its five
  // stages.
  group.SetActive(false);
}

void BuildLobby(engine::Object& root) {
  auto& lobby = LayerRoot<UILobby>(root, QIB::UI::UILayer::Type::Hud, false);
  // The lobby is a standing screen, so it is shown without the default layer animation, as the
  // intro and the play HUD are.
  lobby.m_usingDefaultAnimation = false;
  look::Button(root, {.name = "Home",
                      .icon = "common/icon_home",
                      .style = Style::Round,
                      .place = Corner({0, 1}, {24, -24}, {92, 92}),
                      .onClick = Call(lobby, &UILobby::backToMain)});
  look::PillParts coins = look::Pill(
      root, {.name = "Coins", .icon = "common/coin", .text = "0", .place = Corner({1, 1}, {-24, -38}, {220, 64})});
  // Only the value text of the pill is kept; the coin beside it never changes. The "0" is a
  // placeholder until the lobby writes the player's points.
  lobby.m_gamePointsText = &coins.value;
  // The hangar and the settings, reached straight from their controls.
  look::ButtonParts hangar = look::Button(root, {.name = "Hangar",
                                                 .icon = "ricochet/ships/falcon",
                                                 .tintIcon = false,
                                                 .style = Style::Round,
                                                 .place = Corner({1, 1}, {-24, -116}, {92, 92}),
                                                 .onClick = [] {
                                                   if (SubsceneManager::IsValidInstance())
                                                     SubsceneManager::Instance()->Activate("Hangar", 0.25f);
                                                 }});
  engine::Object& dot = look::Node(hangar.root, "HangarIndicator",
                                   {.anchor = {1, 1}, .pivot = {0.5f, 0.5f}, .position = {-12, -12}, .size = {26, 26}});
  auto& lit = dot.Add<engine::Image>();
  lit.SetSprite("common/round_button");
  lit.SetColor(palette::alert);
  lit.SetRaycastTarget(false);
  // Built hidden, unlike the markers in the rewards row, which are left active by their builder.
  dot.SetActive(false);
  lobby.m_hangarIndicator = &dot;
  look::Button(root, {.name = "Settings",
                      .icon = "common/icon_settings",
                      .style = Style::Round,
                      .place = Corner({0, 1}, {128, -24}, {92, 92}),
                      .onClick = [] {
                        if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("Setting");
                      }});
  look::Label(root, {.name = "Title", .text = "Ricochet", .size = look::type::kTitle, .place = Top(130, {600, 90})});
  lobby.m_latestLevelText = &look::Label(root, {.name = "LatestStage",
                                                .text = "",
                                                .size = look::type::kBody,
                                                .colour = palette::muted,
                                                .place = Top(220, {500, 50})});
  // The stage map: rows of five for every whole block of twenty stages, winding down to stage 1; four rows
  // show at a time.
  using Mode = Marmote::MereJoy::Tessel::LevelData::Mode;
  // The map's size is fixed when the lobby is built. Stages that become known later don't add rows
  // to a lobby that already exists.
  std::int32_t stages =
      LevelManager::IsValidInstance() ? LevelManager::Instance()->GetMaxLevel(Mode::Stage) : StageMapStages;
  // A top stage of 60 gives 60 / 5 = 12 rows. The floor of 4 keeps the content as tall as the
  // view, since 4 rows of 140 make exactly its 560.
  const int rows = std::max(4, StageListAdapter::TopStage(stages) / 5);
  engine::Object& view = look::Node(root, "StageMap", Top(290, {640, 560}));
  // The mask cuts off the rows that lie outside the view; without it a long map would be drawn
  // over the title and the buttons below.
  view.Add<engine::RectMask>();
  auto& scroll = view.Add<engine::ScrollRect>();
  scroll.SetAxes(false, true);
  // Anchor and pivot are both at the top edge, so the height extends downwards and row 0 begins at
  // the view's top. Twelve rows make 1680, of which 560 show at once.
  engine::Object& content = look::Node(
      view, "Content", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {640, 140.0f * static_cast<float>(rows)}});
  scroll.SetContent(&content);
  auto& map = view.Add<StageListAdapter>();
  map.m_scroll = &scroll;
  for (int row = 0; row < rows; ++row) {
    engine::Object& line =
        look::Node(content, "Row" + std::to_string(row), Top(140.0f * static_cast<float>(row), {640, 140}));
    // The holder sits on the row object, with the children "Stage", "Group" and "Cross" under it.
    // All rows share this shape, and the last two start inactive.
    auto& holder = line.Add<StageListItemViewsHolder>();
    engine::Object& buttons = look::Node(line, "Stage", look::Fill());
    for (int column = 0; column < 5; ++column)
      BuildStageColumn(buttons, column);
    BuildStageGroup(line, holder);
    look::Node(line, "Cross", look::Fill()).SetActive(false);
    // The holders are added from top to bottom, so an index in this list is also the row's place
    // on the map. The list must keep that order, because stage 1 lies at the bottom.
    map.m_holders.emplace_back(holder);
  }
  lobby.m_stageListAdapter = &map;
  BuildLobbyRewards(root, lobby);
  // The play button takes the upper 110 of the 260 and the other three the lower 104, which leaves
  // 46 between the lines. Those three are 210 wide and set against the left edge, the centre and
  // the right edge of 660, so the gaps come to 15 without explicit positions.
  engine::Object& modes = look::Node(root, "Modes", Bottom(48, {660, 260}));
  Localized(look::Button(modes, {.name = "Play",
                                 .caption = "play",
                                 .style = Style::Primary,
                                 .place = Top(0, {660, 110}),
                                 .onClick =
                                     [&lobby] {
                                       engine::Ref<UILobby> self(&lobby);
                                       if (self) self->OnPlay();
                                     }})
                .caption);
  Localized(look::Button(modes, {.name = "Classic",
                                 .caption = "mode_classic",
                                 .place = {.anchor = {0, 0}, .pivot = {0, 0}, .size = {210, 104}},
                                 .onClick = Call(lobby, &UILobby::OnClassicModePlay)})
                .caption);
  Localized(look::Button(modes, {.name = "HundredBalls",
                                 .caption = "mode_hundred",
                                 .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {210, 104}},
                                 .onClick = Call(lobby, &UILobby::On100BallModePlay)})
                .caption);
  Localized(look::Button(modes, {.name = "Share",
                                 .caption = "share",
                                 .icon = "common/icon_share",
                                 .place = {.anchor = {1, 0}, .pivot = {1, 0}, .size = {210, 104}},
                                 .onClick = Call(lobby, &UILobby::OnShare)})
                .caption);
}

// Makes one button for the play HUD's control panels and returns it without a position, so the
// caller has to place it. The handler is a member of UIPlay bound to the given HUD. The item id
// and the widget belong together: only when both are given does the button get an
// ItemInstanceInfo, which is then stored through the widget pointer. A price of 0 or less turns
// the price line into the localized word for free.
engine::Button& ItemButton(engine::Object& row, UIPlay& hud, const char* name, const char* icon, int price,
                           void (UIPlay::*handler)(), const char* itemId = nullptr,
                           engine::Ref<ItemInstanceInfo>* widget = nullptr) {
  look::ButtonParts button = look::Button(
      row,
      {.name = name, .icon = icon, .tintIcon = false, .place = {.size = {120, 120}}, .onClick = Call(hud, handler)});
  // The picture is made smaller and raised by 14, which clears the lower edge of the 120 high face
  // for the price line.
  if (button.icon) {
    button.icon->GetObject().Rect()->SetAnchoredPosition({0, 14});
    button.icon->GetObject().Rect()->SetSizeDelta({56, 56});
    // A locked item dims its picture with its face.
    button.icon->GetObject().Add<QIB::UI::Helper::ButtonIcon>();
  }
  // A positive price is shown as its digits, and 0 or less becomes a text id. Only the id may go
  // through Localized below, which is why that call repeats the test.
  std::string label = price > 0 ? std::to_string(price) : "price_free";
  engine::Text& cost = look::Label(button.root, {.name = std::string(name) + "Price",
                                                 .text = label,
                                                 .size = look::type::kCaption,
                                                 .colour = price > 0 ? palette::coin : palette::go,
                                                 .place = Bottom(8, {110, 34})});
  if (price <= 0) Localized(cost);
  // A paid item shows its table row: picture and price, or the owned count.
  if (itemId && widget) {
    // The table row behind the id can replace the picture and the price set above, so the
    // arguments given to this function are what shows until the widget fills itself.
    auto& info = button.root.Add<ItemInstanceInfo>();
    info.m_itemId = itemId;
    info.m_iconImage = button.icon;
    info.m_priceText = &cost;
    engine::Text& owned = look::Label(button.root, {.name = std::string(name) + "Count",
                                                    .text = "",
                                                    .size = look::type::kCaption,
                                                    .colour = palette::white,
                                                    .place = Bottom(8, {110, 34})});
    // The count has exactly the same place as the price, so just one of the two may be visible. It
    // starts hidden, and the widget holds both texts to swap them.
    owned.GetObject().SetActive(false);
    info.m_countText = &owned;
    *widget = &info;
  }
  return button.button;
}

// After each press the line bomb rests a moment, a shade over its face sweeping away as it comes back.
void LineBombCoolDown(engine::Button& button, UIPlay& hud) {
  // The shade is a child of the button, inset by 6 so that it covers the face and not the rim.
  engine::Object& shade = look::Node(button.GetObject(), "CoolDown", look::Fill(6));
  auto& image = shade.Add<engine::Image>();
  image.SetSprite("common/slab");
  image.SetColor(palette::night.WithAlpha(0.55f));
  image.SetType(engine::ImageType::Filled);
  image.SetFillMethod(engine::FillMethod::Radial360);
  // At 0 nothing of the shade is drawn, so the button looks ready from the start. The timer moves
  // this amount through the image it is given below.
  image.SetFillAmount(0);
  // The shade lies over the whole face and would otherwise take the taps meant for the button.
  image.SetRaycastTarget(false);
  // The timer sits on the button's object while the HUD keeps the reference, so a press handled in
  // UIPlay can start it.
  auto& cool = button.GetObject().Add<QIB::UI::ButtonCoolTimer>();
  cool.m_coolTimeImage = &image;
  cool.m_intervalTime = 1;
  hud.m_lineBombCoolTimer = &cool;
}

// The free item offer: an item for a video, shown beside the control panel until the next aim.
void BuildFreeItemOffer(engine::Object& root, UIPlay& hud) {
  // These are the ids that the HUD also gives to its bomb, add-ball and line-bomb buttons. The
  // reset, power-ball and reflect-ball ids aren't in the list, so they aren't offered for a video.
  hud.m_rewardItems = {"IT00100100", "IT00100200", "IT00100600"};
  // The control panel is 130 high and starts 24 above the bottom, so it ends at 154; an offset of
  // 176 sets this button 22 above it.
  engine::Object& offer =
      look::Node(root, "FreeItem", {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-24, 176}, .size = {150, 150}});
  auto& info = offer.Add<ItemInfo>();
  look::ButtonParts button = look::Button(offer, {.name = "FreeItemButton",
                                                  .style = Style::Accent,
                                                  .accent = palette::coin,
                                                  .place = look::Fill(),
                                                  .onClick = Call(hud, &UIPlay::OnAdsRewardItem)});
  // The icon is a child of a separate anchor and the HUD receives both. If the icon is moved
  // elsewhere, the anchor still marks the place and size it belongs to.
  engine::Object& anchor = look::Node(button.root, "IconAnchor", Top(12, {72, 72}));
  engine::Object& icon = look::Node(anchor, "Icon", look::Fill());
  // No sprite is set because the offered item changes. The ItemInfo on the offer holds this image
  // and fills in the picture.
  auto& image = icon.Add<engine::Image>();
  image.SetRaycastTarget(false);
  info.m_iconImage = &image;
  engine::Object& video = look::Node(button.root, "Video", Bottom(10, {120, 44}));
  engine::Object& mark = look::Node(video, "VideoIcon", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {40, 40}});
  auto& play = mark.Add<engine::Image>();
  play.SetSprite("common/icon_video");
  play.SetColor(palette::ink);
  play.SetRaycastTarget(false);
  // TextLabel is given a text id directly, whereas a label made with look::Label needs the extra
  // Localized call.
  TextLabel(video, {.name = "FreeText",
                    .text = "price_free",
                    .size = look::type::kCaption,
                    .colour = palette::ink,
                    .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {76, 40}}});
  hud.m_adRewardItemInfo = &info;
  hud.m_adRewardDefaultAnchor = &anchor;
  hud.m_adRewardIcon = &icon;
  // Hidden at first, so the HUD has to switch the offer on after it has chosen an item.
  offer.SetActive(false);
}

void BuildPlayHud(engine::Object& root, engine::Engine& engine) {
  auto& hud = LayerRoot<UIPlay>(root, QIB::UI::UILayer::Type::Hud, false);
  hud.m_usingDefaultAnimation = false;
  // Without an audio library the two clips stay unset and the HUD is still built.
  if (auto* audio = engine.GetSystem<engine::AudioLibrary>()) {
    hud.m_warningSfxClip = audio->Get("sound/ricochet/warning");
    hud.m_adRewardClip = audio->Get("sound/ricochet/reward");
  }
  // The round's screen is laid out on the reference 720 x 1280. A taller screen cannot give the board more
  // room, since it already spans the width, so the top bar and the control panel stay as close to it as
  // on the reference and the spare height lies evenly beyond them, at the screen's edges.
  engine::Object& column =
      look::Node(root, "Column", {.size = {engine::Viewport::kReferenceWidth, engine::Viewport::kReferenceHeight}});
  // Where the board goes: below the top bar and its rows label, above the control panel; the exact shape of
  // 9 slots by 11 rows, which at 720 x 1280 under the round's camera is scale 0.875. On a taller screen the
  // board shrinks to the width, and what sits by the launcher stays by it.
  engine::Object& boardArea =
      look::Node(column, "BoardArea",
                 {.anchor = {0.5f, 0.5f}, .pivot = {0.5f, 0.5f}, .position = {0, 22.86f}, .size = {720, 880}});
  hud.m_playBoardRect = &boardArea;
  engine::Object& top = look::Node(column, "Top", Top(16, {688, 150}));
  look::Button(top, {.name = "Pause",
                     .icon = "common/icon_pause",
                     .style = Style::Round,
                     .place = {.anchor = {0, 1}, .pivot = {0, 1}, .size = {92, 92}},
                     .onClick = Call(hud, &UIPlay::OnPause)});
  hud.m_titleLabel = &look::Label(top, {.name = "Title",
                                        .text = "",
                                        .size = look::type::kCaption,
                                        .colour = palette::muted,
                                        .place = Top(0, {360, 34})});
  auto& score = Counter(top, "Score", look::type::kScore, Top(32, {360, 70}));
  // The score counter gets a duration of its own here; the counters on the result screens keep the
  // default.
  score.m_duration = 0.5f;
  hud.m_progressiveScore = &score;
  look::PillParts coins =
      look::Pill(top, {.name = "Coins",
                       .icon = "common/coin",
                       .text = "0",
                       .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {0, -14}, .size = {190, 64}}});
  hud.m_gamePointsText = &coins.value;
  // The stage's rating bar with its three stars.
  engine::Object& stage = look::Node(top, "StageInfo", Bottom(0, {420, 44}));
  // The three mode blocks have the same place at the bottom of the top bar, so only one may show
  // at a time. The index has a fixed meaning that the HUD must share: 0 for stages, 1 for classic
  // and 2 for the hundred-ball mode.
  hud.m_modesRoot[0] = &stage;
  look::BarParts bar =
      look::Bar(stage, {.name = "Rating", .fill = palette::coin, .maximum = 1, .place = {.size = {400, 18}}});
  // The ProgressiveSlider wraps the plain slider of the bar, and the HUD keeps the wrapper. The
  // bar's maximum is 1, so the rating has to be given as a share between 0 and 1.
  auto& rating = bar.root.Add<QIB::UI::Helper::ProgressiveSlider>();
  rating.m_slider = &bar.slider;
  hud.m_ratingProgressBar = &rating;
  for (size_t i = 0; i < 3; ++i) {
    // The markers get no position, so all three start on the same spot of the bar and need to be
    // placed by the HUD, which holds them in order. The gold star is a child of its marker and
    // moves with it.
    engine::Object& marker = look::Node(bar.root, "Star" + std::to_string(i), {.size = {40, 40}});
    auto& dim = marker.Add<engine::Image>();
    dim.SetSprite("common/star");
    dim.SetColor(palette::raised);
    engine::Object& lit = look::Node(marker, "Lit", look::Fill());
    EarnedStar(lit);
    hud.m_ratingIndicators[i] = &marker;
    hud.m_ratingIndicatorVfxs[i] = &lit;
  }
  hud.m_lineLabel = &look::Label(column, {.name = "RowsLeft",
                                          .text = "",
                                          .size = look::type::kCaption,
                                          .colour = palette::muted,
                                          .place = Top(172, {300, 32})});
  engine::Object& classic = look::Node(top, "ClassicInfo", Bottom(0, {420, 44}));
  hud.m_modesRoot[1] = &classic;
  hud.m_bestClassicLevelLabel =
      &look::Label(classic, {.name = "BestLevel",
                             .text = "",
                             .size = look::type::kCaption,
                             .colour = palette::muted,
                             .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {200, 40}}});
  hud.m_bestClassicScoreLabel =
      &look::Label(classic, {.name = "BestScore",
                             .text = "",
                             .size = look::type::kCaption,
                             .colour = palette::muted,
                             .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {200, 40}}});
  engine::Object& hundred = look::Node(top, "HundredInfo", Bottom(0, {420, 44}));
  hud.m_modesRoot[2] = &hundred;
  hud.m_best100BallScoreLabel = &look::Label(
      hundred,
      {.name = "Total", .text = "", .size = look::type::kCaption, .colour = palette::muted, .place = look::Fill()});
  // The ball count beside the launcher.
  hud.m_availableBallCount = &look::Label(
      boardArea, {.name = "Balls",
                  .text = "",
                  .size = look::type::kCaption,
                  .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {-96, -50.86f}, .size = {120, 36}}});
  // The warning banner.
  engine::Object& warning = look::Node(column, "Warning", Top(230, {560, 64}));
  // The canvas group lets picture and text of the banner fade together. The HUD stores the object
  // and not the group, so it has to fetch the group from it.
  warning.Add<engine::CanvasGroup>();
  Localized(look::Label(warning, {.name = "WarningText",
                                  .text = "warning_close",
                                  .size = look::type::kBody,
                                  .colour = palette::alert,
                                  .place = look::Fill()}));
  hud.m_warningCanvas = &warning;
  // The control panel: items before a volley, recall, reset and speed during one.
  engine::Object& ready = look::Node(column, "Items", Bottom(24, {680, 130}));
  engine::Object& readyRow = look::Node(ready, "Row", look::Fill());
  hud.m_readyGroup = &ready;
  // Steps of 136 with buttons of 120 leave gaps of 16. The row runs from -332 to 332 and so fits
  // the panel's 680.
  const float xs[] = {-272, -136, 0, 136, 272};
  // The order here counts for the rest of the function. The positions, the hint fields and the
  // button fields below are all matched by index, and the cool-down is put on index 2, the line
  // bomb. Moving an entry means moving its partner in each of those places.
  engine::Button* items[] = {
      &ItemButton(readyRow, hud, "Skill", "ricochet/icons/icon_bomb", UIPlay::kSkillPrice, &UIPlay::OnSkill,
                  "IT00100100", &hud.m_bombItemInfo),
      &ItemButton(readyRow, hud, "AddBall", "ricochet/icons/icon_addball", UIPlay::kAddBallPrice, &UIPlay::OnAddBall,
                  "IT00100200", &hud.m_addballItemInfo),
      &ItemButton(readyRow, hud, "LineBomb", "ricochet/icons/icon_linebomb", UIPlay::kLineBombPrice,
                  &UIPlay::OnLineBomb, "IT00100600", &hud.m_lineBombItemInfo),
      &ItemButton(readyRow, hud, "PowerBall", "ricochet/icons/icon_powerball", UIPlay::kPowerBallPrice,
                  &UIPlay::OnPowerBall, "IT00100700", &hud.m_powerBallItemInfo),
      &ItemButton(readyRow, hud, "ReflectBall", "ricochet/icons/icon_reflectball", UIPlay::kReflectBallPrice,
                  &UIPlay::OnReflectBall, "IT00100800", &hud.m_reflectBallItemInfo)};
  for (int i = 0; i < 5; ++i)
    items[i]->GetObject().Rect()->SetAnchoredPosition({xs[i], 0});
  // Called after the positions are set, though the order doesn't matter: the shade fills its
  // button and follows it.
  LineBombCoolDown(*items[2], hud);
  // The item hints: a pulsing dot on the button's corner.
  engine::Ref<engine::Object>* hints[] = {&hud.m_bombIndicator, &hud.m_addballIndicator, &hud.m_lineBombIndicator,
                                          &hud.m_powerBallIndicator, &hud.m_reflectBallIndicator};
  for (int i = 0; i < 5; ++i) {
    engine::Object& hint = Marker(items[i]->GetObject());
    // The shared marker is renamed and recoloured from the alert colour to green, so a hint to use
    // an item reads differently from a notice. The image can be used without a test because Marker
    // has just added it.
    hint.SetName("Hint");
    hint.Get<engine::Image>()->SetColor(palette::go);
    auto& pulse = hint.Add<QIB::Tween::ScaleTweener>();
    pulse.m_to = {1.3f, 1.3f};
    pulse.m_duration = 0.5f;
    pulse.m_loopStyle = QIB::Tween::LoopStyle::PingPong;
    pulse.m_easeType = QIB::Tween::Type::EaseInOut;
    pulse.m_playAtStart = true;
    // The pulse is set to play at start, but the hint stays hidden until the HUD wants to point at
    // an item.
    hint.SetActive(false);
    *hints[i] = &hint;
    // Each hint is stored twice: in the field of its own item, to show a single one, and in this
    // list, to handle them together.
    hud.m_itemIndicators.emplace_back(hint);
  }
  hud.m_skillButton = items[0];
  hud.m_addBallButton = items[1];
  hud.m_lineBombButton = items[2];
  hud.m_powerBallButton = items[3];
  hud.m_reflectBallButton = items[4];
  engine::Object& running = look::Node(column, "Volley", Bottom(24, {680, 130}));
  hud.m_inProgressGroup = &running;
  // Recall and speed-up pass a price of 0 and no item id, so they read as free and have no table
  // row. Reset has both a price and an id and can show an owned count like the items before a
  // volley.
  engine::Button* controls[] = {
      &ItemButton(running, hud, "Recall", "ricochet/recover_marker", 0, &UIPlay::OnRecovery),
      &ItemButton(running, hud, "Reset", "ricochet/icons/icon_reset", UIPlay::kResetPrice, &UIPlay::OnReset,
                  "IT00100300", &hud.m_resetItemInfo),
      &ItemButton(running, hud, "SpeedUp", "common/icon_play", 0, &UIPlay::OnActivateSpeedUp)};
  const float cx[] = {-180, 0, 180};
  for (int i = 0; i < 3; ++i)
    controls[i]->GetObject().Rect()->SetAnchoredPosition({cx[i], 0});
  hud.m_recoveryButton = controls[0];
  hud.m_resetButton = controls[1];
  hud.m_speedUpButton = controls[2];
  // The mark sits on the speed button and sticks out 8 above it. It goes into a list of covers,
  // which lets the HUD switch it with the speed state; its text is a literal and isn't localized.
  engine::Object& cover = look::Node(controls[2]->GetObject(), "Fast", Top(-8, {80, 26}));
  look::Label(
      cover,
      {.name = "FastText", .text = "x2", .size = look::type::kCaption, .colour = palette::go, .place = look::Fill()});
  hud.m_speedCovers.emplace_back(cover);
  // The odd fractions cancel the board area's own offset. Its lower edge is 640 + 22.86 - 440 =
  // 222.86 above the bottom of the 1280 column, so 77.14 puts the hint at 300, and the ball
  // count's -50.86 comes to 172. If the board area moves, both follow it, and these fractions have
  // to change to keep round distances.
  engine::Object& hint = look::Node(boardArea, "AimHint", Bottom(77.14f, {560, 60}));
  TextLabel(hint, {.name = "AimHintText",
                   .text = "aim_hint",
                   .size = look::type::kBody,
                   .colour = palette::white,
                   .place = look::Fill()});
  hud.m_guideHelper1 = &hint;
  // Built last and under the column, so the offer lies over the panels and keeps its distance to
  // them on taller screens.
  BuildFreeItemOffer(column, hud);
}

// The continue's item, as the offer shows it: its picture, name and the count the player holds, and at the
// right its price struck through over "Free", since the video pays for it.
void Remove3LineItem(engine::Object& details, UIRemove3Line& offer) {
  engine::Object& item = look::Node(details, "Item", look::Fill());
  // The pill is drawn on the item object itself, so the parts added below appear on top of it.
  look::SlicedGround(item, "common/pill", palette::dusk, false);
  auto& info = item.Add<ItemInstanceInfo>();
  engine::Object& icon =
      look::Node(item, "Icon", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {14, 0}, .size = {64, 64}});
  auto& picture = icon.Add<engine::Image>();
  picture.SetPreserveAspect(true);
  picture.SetRaycastTarget(false);
  info.m_iconImage = &picture;
  // The text starts at 92: the icon begins at 14 and is 64 wide, and another 14 of space follows.
  const auto left = [](float y, float height) {
    return look::Place{.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {92, y}, .size = {260, height}};
  };
  info.m_nameText = &look::Label(
      item, {.name = "ItemName", .size = look::type::kBody, .align = platform::TextAlign::Left, .place = left(12, 40)});
  info.m_countText = &look::Label(item, {.name = "ItemCount",
                                         .size = look::type::kCaption,
                                         .colour = palette::muted,
                                         .align = platform::TextAlign::Left,
                                         .place = left(-20, 30)});
  // The offer keeps the widget, through which the picture, name and count are filled for the item
  // it sells.
  offer.m_itemInfo = &info;
  const auto right = [](float y, engine::Vec2 size) {
    return look::Place{.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-24, y}, .size = size};
  };
  // The coin sits close by the figure, and the strike runs through the figure alone.
  engine::Object& price = look::Node(item, "Price", right(16, {110, 34}));
  engine::Object& coin = look::Node(price, "PriceCoin", {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {28, 28}});
  auto& coinImage = coin.Add<engine::Image>();
  coinImage.SetSprite("common/coin");
  coinImage.SetRaycastTarget(false);
  engine::Object& figure = look::Node(price, "Value", look::Fill());
  // The left margin of 36 is the coin's 28 plus 8 of space, so the figure has 74 of the price's
  // 110 and the strike doesn't touch the coin.
  figure.Rect()->Fill(36, 0, 0, 0);
  offer.m_gamePointsText = &look::Label(figure, {.name = "Text",
                                                 .text = "0",
                                                 .size = look::type::kCaption,
                                                 .colour = palette::muted,
                                                 .align = platform::TextAlign::Right});
  engine::Object& strike = look::Node(figure, "Strike", {.size = {0, 3}});
  // The anchors stretch the strike across the figure, so the size set next is added to the
  // figure's width instead of replacing it: 74 + 8 = 82, with 3 for the thickness. It has to be
  // set after the anchors to get that meaning.
  strike.Rect()->SetAnchors({0, 0.5f}, {1, 0.5f});
  strike.Rect()->SetSizeDelta({8, 3});
  auto& line = strike.Add<engine::Image>();
  line.SetColor(palette::muted);
  line.SetRaycastTarget(false);
  TextLabel(item, {.name = "Free",
                   .text = "price_free",
                   .size = look::type::kBody,
                   .colour = palette::go,
                   .align = platform::TextAlign::Right,
                   .place = right(-18, {110, 36})});
}

void BuildRemove3Line(engine::Object& root) {
  auto& offer = LayerRoot<UIRemove3Line>(root, QIB::UI::UILayer::Type::Popup, false);
  // The open animation is switched off in the layers built on the shared dialogs, this one
  // included, while the panel is still given to m_contentTransform.
  offer.m_usingOpenAnimation = false;
  // The seconds shown at first come from the layer's own m_time, cut to a whole number, so the
  // dialog and the countdown start from the same value. A change to m_time needs no change here.
  look::ContinueParts dialog = look::ContinueDialog(root, {.title = "keep_going",
                                                           .message = "remove3line_guide",
                                                           .seconds = std::to_string(static_cast<int>(offer.m_time)),
                                                           .detailsHeight = 92,
                                                           .free = {.name = "Continue",
                                                                    .caption = "item_remove3line",
                                                                    .icon = "common/icon_video",
                                                                    .onClick = Call(offer, &UIRemove3Line::OnContinue)},
                                                           .onGiveUp = Call(offer, &UIRemove3Line::OnNo)});
  Localized(dialog.dialog.title);
  Localized(dialog.message);
  // The free way can be used without a test because this call supplied one to the dialog above.
  Localized(dialog.free->caption);
  offer.m_contentTransform = &dialog.dialog.panel;
  // The dialog builder makes the countdown's parts, but it is the layer that moves them, through
  // this progress and the seconds text below.
  offer.m_timeProgress = &dialog.countdown.left;
  offer.m_secondsText = dialog.countdown.seconds;
  // The continue is the video's reward, so it is offered only while a video is ready.
  dialog.dialog.actions.Add<hub_services::VideoWay>().way = &dialog.free->root;
  Remove3LineItem(dialog.details, offer);
}

// A banner's one pass: it bursts in past its size, settles, holds a moment and fades away, on real time so that
// it ends even while the game clock stands still.
engine::Animator& BannerAnimation(engine::Object& text) {
  using engine::Ease;
  using engine::Keyframe;
  // The text is fully visible from 0.2 to 0.85 and gone at 1.2. The label is looked up on each
  // call and tested, so the track does no harm on an object without a text.
  auto alpha = engine::MakeTrack<float>(
      "",
      [](engine::Object& object, float value) {
        if (auto* label = object.Get<engine::Text>()) label->SetAlpha(value);
      },
      std::vector<Keyframe<float>>{{0, 0}, {0.2f, 1}, {0.85f, 1}, {1.2f, 0}});
  // The text grows from 0.3 to 1.15 in the first quarter second, is back at 1 by 0.4, and swells
  // to 1.3 during the last 0.35, the same stretch in which the alpha track fades it out. The two
  // tracks share the times 0.85 and 1.2, so change them together.
  auto scale = engine::ScaleTrack({{0, {0.3f, 0.3f}, Ease::OutQuad},
                                   {0.25f, {1.15f, 1.15f}, Ease::InOutQuad},
                                   {0.4f, {1, 1}},
                                   {0.85f, {1, 1}, Ease::InQuad},
                                   {1.2f, {1.3f, 1.3f}}});
  auto& animator = text.Add<engine::Animator>();
  animator.SetUnscaled(true);
  // The state's length equals the time of the last key in both tracks; a shorter length would cut
  // the fade. Both banners use the state name "Show", so code that plays it must use the same
  // name.
  animator.AddState({.name = "Show", .length = 1.2f, .tracks = {std::move(alpha), std::move(scale)}});
  return animator;
}

void BuildStartPlay(engine::Object& root) {
  auto& banner = LayerRoot<UIStartPlay>(root, QIB::UI::UILayer::Type::Tip, false);
  // The banner's animator does the whole appearance and fade, so both of the layer's own
  // animations are off; otherwise two sources would drive the same text.
  banner.m_usingDefaultAnimation = false;
  banner.m_usingOpenAnimation = false;
  engine::Text& text = Localized(look::Label(root, {.name = "Go",
                                                    .text = "go",
                                                    .size = look::type::kDisplay,
                                                    .colour = palette::coin,
                                                    .place = {.size = {600, 160}}}));
  banner.m_contentTransform = &text.GetObject();
  // The animator is added to the text object, not the root, because its alpha track works on the
  // text component of the object it is on.
  banner.m_animation = &BannerAnimation(text.GetObject());
}

// Built and registered, though the round warns through the play HUD's own banner.
void BuildWarning(engine::Object& root) {
  auto& banner = LayerRoot<UIWarning>(root, QIB::UI::UILayer::Type::Tip, false);
  banner.m_usingDefaultAnimation = false;
  banner.m_usingOpenAnimation = false;
  engine::Text& text = TextLabel(root, {.name = "Warning",
                                        .text = "watch_out",
                                        .size = look::type::kDisplay,
                                        .colour = palette::alert,
                                        .place = {.size = {600, 160}}});
  // The same object serves as the content and as the animator's target, as in the start banner.
  banner.m_contentTransform = &text.GetObject();
  banner.m_animation = &BannerAnimation(text.GetObject());
}

void BuildActivateSkill(engine::Object& root) {
  // No animation flags are changed here, in contrast to the two banners: this tip has no animator
  // of its own and relies on the layer's animations acting on m_contentTransform.
  auto& tip = LayerRoot<UIActivateSkill>(root, QIB::UI::UILayer::Type::Tip, false);
  engine::Text& name = look::Label(root, {.name = "SkillName",
                                          .text = "",
                                          .size = look::type::kTitle,
                                          .place = {.position = {0, 120}, .size = {640, 110}}});
  // The label is blank because the skill's name is known only when the tip is shown.
  tip.m_nameText = &name;
  tip.m_contentTransform = &name.GetObject();
}

void BuildPause(engine::Object& root) {
  auto& pause = LayerRoot<UIPause>(root, QIB::UI::UILayer::Type::Popup, true);
  pause.m_usingOpenAnimation = false;
  // Closing the dialog and pressing its resume button call the same handler, so both ways out
  // continue the round. The order of the two other ways matters, since the retry button is taken
  // by its index further down.
  look::ChoiceParts choice = look::PauseDialog(
      root, {.name = "Dialog",
             .title = "paused",
             .size = {640, 800},
             .onClose = Call(pause, &UIPause::OnResume),
             .ways = {{.name = "Home", .caption = "lobby", .onClick = Call(pause, &UIPause::OnHome)},
                      {.name = "Retry", .caption = "retry", .onClick = Call(pause, &UIPause::OnRetry)}},
             .resume = {.name = "Play", .caption = "resume", .onClick = Call(pause, &UIPause::OnResume)}});
  look::DialogParts& dialog = choice.dialog;
  Localized(dialog.title);
  for (look::ButtonParts& way : choice.ways)
    Localized(way.caption);
  pause.m_contentTransform = &dialog.panel;
  // The sound switches cover 10 to 120 in the body and the option rows follow at 136, 226 and 316,
  // in steps of 90. A further row would need that step and would have to push the how-to-play
  // button down from 420.
  engine::Object& switches = look::Node(dialog.body, "Switches", Top(10, {420, 110}));
  pause.m_switches = &hub_services::BuildSoundSwitches(switches);
  // Music and sound appear twice in this dialog, as image switches above and as rows here. The
  // layer holds both kinds, so a change through one has to be carried over to the other.
  pause.m_musicToggle = &parts::OptionSwitch(dialog.body, pause, "MusicToggle", "opt_music",
                                             Top(136, parts::kOptionRow), &UIPause::OnMusicToggle);
  pause.m_sfxToggle = &parts::OptionSwitch(dialog.body, pause, "SfxToggle", "opt_sfx", Top(226, parts::kOptionRow),
                                           &UIPause::OnSfxToggle);
  pause.m_vibrationToggle = &parts::OptionSwitch(dialog.body, pause, "VibrationToggle", "opt_vibration",
                                                 Top(316, parts::kOptionRow), &UIPause::OnVibrationToggle);
  TextButton(dialog.body, {.name = "HowToPlay",
                           .caption = "howto_title",
                           .style = Style::Accent,
                           .accent = palette::ricochet,
                           .place = Top(420, {420, 96}),
                           .onClick = Call(pause, &UIPause::OnHowToPlay)});
  // Index 1 is "Retry" in the list given to the dialog. Reordering that list without changing this
  // index would hand the layer the home button instead.
  pause.m_retryButton = &choice.ways[1].button;
}

void RankRow(engine::Object& parent, UIResult& result, float y) {
  engine::Object& row = look::Node(parent, "Rank", Top(y, {540, 150}));
  // The rank bar and the experience counter both sit on the row object. The counter writes the
  // coins gained into the pill, and the bar drives the slider and the number in the badge.
  auto& rank = row.Add<hub_services::RankBar>();
  auto& counter = row.Add<hub_services::ExperienceCounter>();
  look::PillParts gain = look::Pill(
      row, {.name = "Coins", .icon = "common/coin", .text = "+0", .ground = palette::dusk, .place = Top(0, {258, 70})});
  gain.value.SetColor(palette::coin);
  counter.showXp = &gain.value;
  engine::Object& bar = look::Node(row, "RankLine", Top(84, {540, 72}));
  look::PillParts badge = look::Badge(bar, {.place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {72, 72}}});
  // The badge takes 72 at the left and the bar 440 at the right of 540, which leaves 28 between
  // them.
  look::BarParts slider =
      look::Bar(bar, {.name = "RankBar", .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {440, 30}}});
  rank._rankslider = &slider.slider;
  rank.rankNumber = &badge.value;
  rank.LevelUpPrefeb = &hub_services::LevelUpTemplate();
  // The rank bar is given the result layer's object together with the level-up template, so the
  // level-up display has the whole layer to work with and not just this narrow row.
  rank.canvasObj = &result.GetObject();
  // Hands both parts to the result through ResultParts. Results built without this row never get
  // them, so the code that uses them has to cope with their absence.
  ResultParts::SetRank(result, rank, counter);
}

// Shared by the two outer buttons, the middle one and the "Next" button added by the stage result,
// so the three stay equally wide.
constexpr float kThreeButtonWidth = 164;

// Builds the frame that the result screens have in common: panel, title and the home and retry
// buttons. The argument next says whether a third button will follow. If so, retry moves to the
// middle as a secondary button and the right side stays free; the caller must then add its own
// button to m_functionGroup. The function is a template because each result is a class of its own,
// while the handlers are members of UIResult, which is why the Call below names that type.
template <class R>
look::DialogParts ResultDialog(engine::Object& root, R& result, const char* title, bool next, float height = 760) {
  result.m_usingOpenAnimation = false;
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog", .title = title, .size = {620, height}});
  Localized(dialog.title);
  result.m_contentTransform = &dialog.panel;
  engine::Object& group = look::Node(dialog.actions, "Buttons", look::Fill());
  // The buttons are gathered in one group so that the result can show or block them together. It
  // is set before the function returns, since the stage result adds its third button to it.
  result.m_functionGroup = &group;
  // Three buttons share the row with a gap between each; two leave the wider one to the main choice.
  const float narrow = next ? kThreeButtonWidth : 180.0f;
  TextButton(group, {.name = "Home",
                     .caption = "lobby",
                     .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {narrow, 96}},
                     .onClick = Call<UIResult>(result, &UIResult::OnHome)});
  // Anchor and pivot share the same x, so the button is either centred at 0.5 or flush with the
  // right edge at 1. Without a next button it is the main choice, 340 wide against the 180 of
  // home.
  TextButton(group, {.name = "Play",
                     .caption = "retry",
                     .style = next ? Style::Secondary : Style::Primary,
                     .place = {.anchor = {next ? 0.5f : 1.0f, 0.5f},
                               .pivot = {next ? 0.5f : 1.0f, 0.5f},
                               .size = {next ? kThreeButtonWidth : 340.0f, 96}},
                     .onClick = Call<UIResult>(result, &UIResult::OnRetry)});
  return dialog;
}

// One key for registering the burst and for finding it again in the stage result, so the two can't
// drift apart.
constexpr const char* kStarBurst = "Fx/StarRating";

// The burst as each earned star lands: gold sparks and a few stars over the panel, thrown out and falling
// away, that give themselves back to the pool once the longest of them has run its course.
void RegisterStarBurst(engine::Engine& engine) {
  // The sprites are looked up once, at registration, and the builder keeps plain pointers to them.
  // The library therefore has to be filled before this call, and its sprites have to live as long
  // as the template. Without a library both pointers are null and the template is still
  // registered.
  auto* library = engine.GetSystem<engine::SpriteLibrary>();
  const engine::Sprite* spark = library ? library->Get("ricochet/spark") : nullptr;
  const engine::Sprite* star = library ? library->Get("common/star") : nullptr;
  QIB::TemplateLibrary::Register(kStarBurst, {"StarRating", [spark, star](engine::Object& root) {
                                                // The size equals that of a star's slot on the
                                                // result screen, so the burst covers the slot it is
                                                // placed on.
                                                root.MakeRect().SetSizeDelta({96, 96});
                                                // Capturing the root by reference is enough because
                                                // the helper is only called inside this builder and
                                                // isn't stored.
                                                auto burst = [&root](const char* name, const engine::Sprite* sprite,
                                                                     int count, float sizeMin, float sizeMax) {
                                                  engine::Object& part = look::Node(root, name, look::Fill());
                                                  auto& system = part.Add<engine::ParticleSystem>();
                                                  // Each particle lives 0.45 to 0.9 seconds and fades
                                                  // to a clear version of its colour, so none vanishes
                                                  // abruptly. Real time keeps the burst moving while
                                                  // the game clock stands still.
                                                  system.SetSettings({.sprite = sprite,
                                                                      .burst = count,
                                                                      .duration = 0.9f,
                                                                      .lifetimeMin = 0.45f,
                                                                      .lifetimeMax = 0.9f,
                                                                      .speedMin = 260,
                                                                      .speedMax = 560,
                                                                      .gravity = 420,
                                                                      .drag = 2.5f,
                                                                      .sizeMin = sizeMin,
                                                                      .sizeMax = sizeMax,
                                                                      .spinMin = -360,
                                                                      .spinMax = 360,
                                                                      .startColour = palette::coin,
                                                                      .endColour = palette::coin.WithAlpha(0),
                                                                      .useRealTime = true,
                                                                      .localSpace = true});
                                                  part.Add<engine::UiParticles>();
                                                };
                                                // 18 small sparks and 6 larger stars make 24
                                                // particles a burst, and as many as three bursts can
                                                // run on one result.
                                                burst("Sparks", spark, 18, 14, 30);
                                                burst("Stars", star, 6, 26, 44);
                                                // The player is added last, when both particle
                                                // systems already exist under the root.
                                                root.Add<Marmote::Vfx::ParticleSystemPlayer>();
                                              }});
}

void BuildStageSuccess(engine::Object& root, engine::Engine& engine) {
  auto& result = LayerRoot<UIStageResultSuccess>(root, QIB::UI::UILayer::Type::Popup, false);
  // Without an audio library the clip stays unset, and the rest of the screen is built as usual.
  if (auto* audio = engine.GetSystem<engine::AudioLibrary>())
    result.m_ratingSfxClip = audio->Get("sound/ricochet/rating_star");
  look::DialogParts dialog = ResultDialog(root, result, "stage_clear", true);
  // Takes the right-hand place that ResultDialog left free because of its argument true. The group
  // it goes into was set by that call, so this can't be moved above it.
  look::ButtonParts next = TextButton(
      *result.m_functionGroup, {.name = "Next",
                                .caption = "next",
                                .style = Style::Primary,
                                .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {kThreeButtonWidth, 96}},
                                .onClick = Call<UIResult>(result, &UIResult::OnNext)});
  result.m_nextButton = &next.button;
  // The lookup works only once RegisterStarBurst has run. The layer gets the template here and
  // creates the bursts from it when the stars land.
  result.m_starFxTemplate = QIB::TemplateLibrary::Find(kStarBurst);
  engine::Object& stars = look::Node(dialog.body, "Stars", Top(0, {360, 110}));
  result.m_starGroup = &stars;
  for (size_t i = 0; i < 3; ++i) {
    // Slots of 96 are centred at -120, 0 and 120, so they leave gaps of 24 and take 336 of the
    // 360.
    engine::Object& holder = look::Node(stars, "Slot" + std::to_string(i),
                                        {.position = {-120.0f + 120.0f * static_cast<float>(i), 0}, .size = {96, 96}});
    auto& dim = holder.Add<engine::Image>();
    dim.SetSprite("common/star");
    dim.SetColor(palette::raised);
    engine::Object& star = look::Node(holder, "Star", look::Fill());
    EarnedStar(star);
    // The gold star and the slot under it are stored under the same index. The slot stays in place
    // with its dim star, so it can anchor the burst while the gold star is hidden or scaled.
    result.m_stars[i] = &star;
    result.m_starAnchors[i] = &holder;
  }
  // The body is stacked by fixed offsets: stars to 110, this caption from 120 to 150, the score
  // from 150 to 270 and the rank row from 290. Changing one height means moving what follows.
  Localized(look::Label(dialog.body, {.name = "ScoreCaption",
                                      .text = "score_caption",
                                      .size = look::type::kSmall,
                                      .colour = palette::muted,
                                      .place = Top(120, {300, 30})}));
  result.m_score = &Counter(dialog.body, "Score", look::type::kDisplay, Top(150, {520, 120}));
  RankRow(dialog.body, result, 290);
}

void BuildStageFailed(engine::Object& root) {
  // This result has no score, counter or rank row, so those fields of the layer are left unset and
  // the shared result code must allow for that.
  auto& result = LayerRoot<UIStageResultFailed>(root, QIB::UI::UILayer::Type::Popup, false);
  // Only a line to say what happened: a panel as tall as the paying screens' would stand half empty.
  look::DialogParts dialog = ResultDialog(root, result, "out_of_room", false, 460);
  Localized(look::Label(dialog.body, {.name = "Guide",
                                      .text = "out_of_room_guide",
                                      .size = look::type::kBody,
                                      .colour = palette::muted,
                                      .place = Top(40, {520, 100})}));
}

void BuildClassicResult(engine::Object& root) {
  auto& result = LayerRoot<UIClassicResult>(root, QIB::UI::UILayer::Type::Popup, false);
  // The argument false leaves two buttons, with retry as the wide main one; there is no next stage
  // in this mode.
  look::DialogParts dialog = ResultDialog(root, result, "game_over", false);
  Localized(look::Label(dialog.body, {.name = "ScoreCaption",
                                      .text = "score_caption",
                                      .size = look::type::kSmall,
                                      .colour = palette::muted,
                                      .place = Top(0, {300, 30})}));
  result.m_score = &Counter(dialog.body, "Score", look::type::kDisplay, Top(30, {520, 120}));
  Localized(look::Label(dialog.body, {.name = "LevelCaption",
                                      .text = "level_caption",
                                      .size = look::type::kSmall,
                                      .colour = palette::muted,
                                      .place = Top(160, {300, 30})}));
  // The level uses the same kind of counter as the score, in a smaller type. It ends at 250, and
  // the rank row starts 20 below it.
  result.m_level = &Counter(dialog.body, "Level", look::type::kHeading, Top(190, {300, 60}));
  RankRow(dialog.body, result, 270);
}

void BuildHundredResult(engine::Object& root) {
  auto& result = LayerRoot<UIHyperBallResult>(root, QIB::UI::UILayer::Type::Popup, false);
  // Keeps the default height of 760 although it has no rank row; its captions and counters start
  // lower, at 40, to fill the panel.
  look::DialogParts dialog = ResultDialog(root, result, "mode_hundred", false);
  Localized(look::Label(dialog.body, {.name = "ScoreCaption",
                                      .text = "score_caption",
                                      .size = look::type::kSmall,
                                      .colour = palette::muted,
                                      .place = Top(40, {300, 30})}));
  result.m_score = &Counter(dialog.body, "Score", look::type::kDisplay, Top(70, {520, 120}));
  Localized(look::Label(dialog.body, {.name = "BestCaption",
                                      .text = "best_caption",
                                      .size = look::type::kSmall,
                                      .colour = palette::muted,
                                      .place = Top(220, {300, 30})}));
  // The best score has a counter of its own, so it can change separately from the score above it.
  result.m_bestScore = &Counter(dialog.body, "Best", look::type::kHeading, Top(250, {300, 60}));
}

// One of the consent's texts: a caption over a scrolling column of its lines, as wide as they were cut.
TextListAdapter& ConsentText(engine::Object& body, const char* name, const char* caption, float y, float height) {
  TextLabel(body, {.name = std::string(name) + "Caption",
                   .text = caption,
                   .size = look::type::kCaption,
                   .colour = palette::coin,
                   .place = Top(y, {520, 34})});
  // The caption is 34 high, so starting the box at y + 40 leaves 6 between them. Inside the box an
  // inset of 12 on both sides leaves a window of 416, which holds the 350 of the text column.
  engine::Object& view = look::Node(body, name, Top(y + 40, {440, height}));
  auto& ground = view.Add<engine::Image>();
  ground.SetSprite("common/slab");
  ground.SetType(engine::ImageType::Sliced);
  ground.SetColor(palette::dusk);
  engine::Object& window = look::Node(view, "Viewport", look::Fill(12));
  // The mask and the scrolling sit on the inner window and not on the box, so the lines are cut at
  // the inset and the ground stays put behind them.
  window.Add<engine::RectMask>();
  auto& scroll = window.Add<engine::ScrollRect>();
  scroll.SetAxes(false, true);
  // The height starts at 0 because the number of lines isn't known yet. The list holds this object
  // and the row height, from which it can set the height once it has its lines.
  engine::Object& content =
      look::Node(window, "Content", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {kConsentWidth, 0}});
  scroll.SetContent(&content);
  auto& list = view.Add<TextListAdapter>();
  list.m_content = &content;
  list.m_rowHeight = kConsentRowHeight;
  // Makes one line at its final place: index 3 lands at 28 * 3 = 84. The offset uses the same
  // constant as m_rowHeight, and the two must agree or the lines would overlap or fall outside the
  // content. The function captures no locals, so the list may keep it after this builder has
  // returned.
  list.m_makeRow = [](engine::Object& parent, int index) -> engine::Text& {
    return look::Label(
        parent, {.name = "Line" + std::to_string(index),
                 .text = "",
                 .size = look::type::kSmall,
                 .colour = palette::muted,
                 .align = platform::TextAlign::Left,
                 .place = Top(kConsentRowHeight * static_cast<float>(index), {kConsentWidth, kConsentRowHeight})});
  };
  return list;
}

void BuildConsent(engine::Object& root) {
  auto& consent = LayerRoot<UIKRStipulation>(root, QIB::UI::UILayer::Type::Popup, false);
  consent.m_usingOpenAnimation = false;
  consent.m_path = "ricochet/TP";
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog", .title = "terms_title", .size = {620, 1000}});
  Localized(dialog.title);
  consent.m_contentTransform = &dialog.panel;
  // The lines are cut at the size they are shown in.
  engine::Text& reference = look::Label(dialog.body, {.name = "Reference",
                                                      .text = "",
                                                      .size = look::type::kSmall,
                                                      .place = {.size = {kConsentWidth, kConsentRowHeight}}});
  // The label is never shown; it exists so that the layer can measure text with it. Its type size
  // and width have to stay those of the rows made in ConsentText, or lines cut to fit here would
  // run over there.
  reference.GetObject().SetActive(false);
  consent.m_refTransform = &reference.GetObject();
  // The terms' box covers 40 to 370, the second caption starts at 390 and its box covers 430 to
  // 730. Each text has its own list, so they scroll independently.
  consent.m_termsListAdapter = &ConsentText(dialog.body, "Terms", "terms_of_service", 0, 330);
  consent.m_privacyListAdapter = &ConsentText(dialog.body, "Privacy", "privacy_policy", 390, 300);
  // The confirmation over it can be closed by the back key, which would leave this locked layer with no
  // way out; its own button always closes it.
  TextButton(dialog.actions, {.name = "Close",
                              .caption = "confirm",
                              .style = Style::Primary,
                              .onClick = Call(consent, &UIKRStipulation::Close)});
}

void BuildQuit(engine::Object& root) {
  auto& quit = LayerRoot<UIQuit>(root, QIB::UI::UILayer::Type::Popup, true);
  quit.m_usingOpenAnimation = false;
  // Closing the dialog does the same as choosing to stay, so only the leave button quits.
  look::ChoiceParts choice =
      look::LeaveDialog(root, {.name = "Dialog",
                               .title = "quit_ricochet",
                               .leave = {.name = "Home", .caption = "leave", .onClick = Call(quit, &UIQuit::OnQuit)},
                               .stay = {.name = "Close", .caption = "stay", .onClick = Call(quit, &UIQuit::noClick)},
                               .onClose = Call(quit, &UIQuit::noClick)});
  Localized(choice.dialog.title);
  // The builder returns the captions still holding their text ids, so each way is localized here.
  for (look::ButtonParts& way : choice.ways)
    Localized(way.caption);
  quit.m_contentTransform = &choice.dialog.panel;
}

}  // namespace

void RegisterScreenTemplates(engine::Engine& engine) {
  // The two builders that load sounds run long after this function has returned. They hold a copy
  // of this pointer, so the engine has to outlive the registered templates.
  engine::Engine* host = &engine;
  QIB::UI::RegisterMessageTemplate();
  // Registered along with the messages before the screens, because the stage result looks the
  // burst up by its key while it is being built.
  RegisterStarBurst(engine);
  // The names are the keys by which a layer is opened, so they have to match the strings used by
  // the callers and can't be changed here alone. Registering stores only the builder; the object
  // tree is made when the template is used.
  Register("Intro", BuildIntro);
  Register("Lobby", BuildLobby);
  // Wrapped in a lambda because Register's builders take just the root, while this one also needs
  // the engine for its sounds.
  Register("PlayHud", [host](engine::Object& root) { BuildPlayHud(root, *host); });
  Register("Remove3Line", BuildRemove3Line);
  Register("StartPlay", BuildStartPlay);
  Register("Warning", BuildWarning);
  Register("Pause", BuildPause);
  Register("ActivateSkill", BuildActivateSkill);
  Register("StageResultSuccess", [host](engine::Object& root) { BuildStageSuccess(root, *host); });
  Register("StageResultFailed", BuildStageFailed);
  Register("ClassicResult", BuildClassicResult);
  Register("Ball100Result", BuildHundredResult);
  Register("KRStipulation", BuildConsent);
  Register("Quit", BuildQuit);
  // The reward and hangar screens are registered by their own functions, so one call to this
  // function sets up those screens as well.
  RegisterRewardTemplates(engine);
  RegisterHangarTemplates(engine);
}

}  // namespace Ricochet
