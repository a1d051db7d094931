/*
 * Builds the object trees of the reward, roulette, daily reward, mission and notice layers in code
 * and registers each builder under its template name. A builder adds the layer component to the
 * root first, then makes the dialog and its parts and stores pointers to them in the component's
 * fields, through which the screen later fills and switches them. Fixed captions are mostly given
 * as text ids and passed through Localized, while labels made with an empty text wait for the
 * component to fill them. Small helpers shared by the builders make the faces, pictures, reward
 * cards and goal rows.
 */
#include "ricochet/screens/reward_templates.h"

#include <string>

#include "engine/audio/audio_library.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/template_library.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/type.h"
#include "ricochet/screens/achievement_indicator.h"
#include "ricochet/screens/achievement_info.h"
#include "ricochet/screens/achievement_list_adapter.h"
#include "ricochet/screens/daily_reward_info.h"
#include "ricochet/screens/reward_info.h"
#include "ricochet/screens/template_parts.h"
#include "ricochet/screens/ui_daily_reward.h"
#include "ricochet/screens/ui_mission.h"
#include "ricochet/screens/ui_reward_message.h"
#include "ricochet/screens/ui_roulette.h"
#include "ricochet/screens/ui_toasts.h"

namespace Ricochet {

namespace {
using namespace builder;
using Layer = QIB::UI::UILayer;

// The item that builds and upgrades ships.
constexpr const char* kShipPart = "IT00100500";

// Gives null when the engine has no audio library, so the sound fields set from this may be null.
const engine::AudioClip* Clip(engine::Engine& engine, const char* name) {
  auto* audio = engine.GetSystem<engine::AudioLibrary>();
  return audio ? audio->Get(name) : nullptr;
}

// A sliced background that takes no touches, so it does not get in the way of what lies beneath. A
// caller that wants the face itself to be tapped has to switch its raycast target on, as BuildTab
// does.
engine::Image& Face(engine::Object& object, engine::Color colour) {
  auto& face = object.Add<engine::Image>();
  face.SetSprite("common/slab");
  face.SetType(engine::ImageType::Sliced);
  face.SetColor(colour);
  face.SetRaycastTarget(false);
  return face;
}

engine::Image& Picture(engine::Object& parent, const std::string& name, const char* sprite, Place place) {
  engine::Object& node = look::Node(parent, name, place);
  auto& image = node.Add<engine::Image>();
  // A null sprite leaves the image empty, for pictures that are known only when a reward is set.
  if (sprite) image.SetSprite(sprite);
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

// A reward's picture with its count beneath and, for items, its name above the count.
RewardInfo& RewardCard(engine::Object& parent, const std::string& name, Place place, float iconSize, float textSize,
                       bool withName = true) {
  engine::Object& card = look::Node(parent, name, place);
  auto& info = card.Add<RewardInfo>();
  // The icon hangs from the top and the count stands at the bottom, with the name just below the
  // icon. In the 300 x 270 card of the reward message, with a 160 icon and text size 44, the name
  // takes 162 to 206 from the top and the count starts at about 217. A shorter card or larger text
  // can make them meet.
  info.m_iconImage = &Picture(card, "Icon", nullptr, Top(0, {iconSize, iconSize}));
  if (withName)
    info.m_nameText = &look::Label(card, {.name = "Name",
                                          .text = "",
                                          .size = textSize * 0.8f,
                                          .colour = palette::muted,
                                          .place = Top(iconSize + 2, {place.size.x, textSize})});
  // The count has a node of its own around the label, because RewardInfo switches the whole group
  // off for some templates.
  engine::Object& count = look::Node(card, "Count", Bottom(0, {place.size.x, textSize * 1.2f}));
  info.m_countGroup = &count;
  info.m_countText = &look::Label(count, {.name = "CountText", .text = "", .size = textSize, .colour = palette::coin});
  return info;
}

// ---- Reward message ----

void BuildRewardMessage(engine::Object& root, engine::Engine& engine) {
  auto& message = LayerRoot<UIRewardMessage>(root, Layer::Type::Popup, false);
  message.m_rewardSfxClip = Clip(engine, "sound/ricochet/reward");
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog", .title = "reward_title", .size = {560, 640}});
  Localized(dialog.title);
  message.m_contentTransform = &dialog.panel;
  Picture(dialog.body, "Glow", "common/glow", Top(-20, {360, 360})).SetColor(palette::coin.WithAlpha(0.55f));
  // Both cards stand in the same place, and each has its own canvas group, so that one can be
  // faded without the other. Their order in m_rewardInfos is the order of their names.
  for (int i = 0; i < 2; ++i) {
    RewardInfo& slot = RewardCard(dialog.body, "Slot" + std::to_string(i), Top(20, {300, 270}), 160, 44);
    slot.GetObject().Add<engine::CanvasGroup>();
    message.m_rewardInfos.emplace_back(slot);
  }
  engine::Text& desc = look::Label(dialog.body, {.name = "Desc",
                                                 .text = "",
                                                 .size = look::type::kCaption,
                                                 .colour = palette::muted,
                                                 .place = Top(300, {480, 56})});
  desc.SetWrap(true);
  // A canvas group of its own lets the description fade apart from the cards.
  desc.GetObject().Add<engine::CanvasGroup>();
  message.m_descText = &desc;
  look::ButtonParts confirm = look::Button(dialog.actions, {.name = "Collect",
                                                            .caption = "collect",
                                                            .style = Style::Primary,
                                                            .onClick = Call(message, &UIRewardMessage::OnConfirm)});
  Localized(confirm.caption);
  message.m_confirmButton = &confirm.button;
}

// ---- Roulette ----

void BuildRoulette(engine::Object& root, engine::Engine& engine) {
  auto& wheel = LayerRoot<UIRoulette>(root, Layer::Type::Popup, true);
  wheel.m_usingOpenAnimation = false;  // the panel grows by itself
  wheel.m_startSfxClip = Clip(engine, "sound/ricochet/roulette_start");
  wheel.m_tickSfxClip = Clip(engine, "sound/ricochet/roulette_tick");
  wheel.m_defSpeed = 6;
  // Coins and ship parts; the big prizes are rare. Weights need not add up to anything.
  auto coins = [](std::int32_t count, double weight) {
    return UIRoulette::RandomReward{Data::Reward(Data::RewardType::GamePoint, "", count), weight};
  };
  auto shipParts = [](std::int32_t count, double weight) {
    return UIRoulette::RandomReward{Data::Reward(Data::RewardType::Item, kShipPart, count), weight};
  };
  // Twelve entries for the twelve slots built below; keep the two counts equal. The weights add up
  // to 112, so as shares 500 coins has 2 of 112, about 1.8 percent, and five ship parts 1 of 112,
  // about 0.9 percent.
  wheel.m_rewards = {coins(50, 18), shipParts(1, 12), coins(100, 14), shipParts(2, 8),  coins(80, 14), coins(500, 2),
                     coins(60, 14), shipParts(3, 4),  coins(150, 8),  shipParts(1, 12), coins(200, 5), shipParts(5, 1)};
  look::DialogParts dialog = look::Dialog(
      root, {.name = "Dialog", .title = "wheel_title", .size = {680, 1000}, .onClose = Call(wheel, &Layer::Close)});
  Localized(dialog.title);
  wheel.m_contentTransform = &dialog.panel;
  wheel.m_elements = &dialog.panel;
  // The close button is optional in the dialog's parts, so it is tested before it is kept.
  if (dialog.close) wheel.m_closeButton = dialog.close;
  Localized(look::Label(dialog.body, {.name = "Guide",
                                      .text = "wheel_guide",
                                      .size = look::type::kCaption,
                                      .colour = palette::muted,
                                      .place = Top(0, {560, 36})}));
  // The holder stands still and the axis inside it turns. The face and the reward arms are
  // therefore children of the axis, while the rim, the hub and the pointer belong to the holder.
  engine::Object& holder = look::Node(dialog.body, "WheelHolder", Top(64, {580, 580}));
  Picture(holder, "Rim", "common/glow", look::Fill(-30)).SetColor(palette::ricochet.WithAlpha(0.5f));
  engine::Object& axis = look::Node(holder, "Wheel", look::Fill(10));
  Picture(axis, "Face", "ricochet/roulette_wheel", look::Fill());
  wheel.m_axis = &axis;
  // Rewards around the rim, each upright towards the rim; slot i stops under the pointer at i x 30 degrees. A
  // slot shows its picture and count only, narrow enough to keep within its segment's lines.
  for (int i = 0; i < 12; ++i) {
    // Slot 0 is at 90 degrees, the top, and its arm is not rotated. Slot 3 is at 0 degrees, so its
    // arm is rotated by -90; turning the axis by 3 x 30 = 90 degrees undoes that and brings the
    // slot under the pointer.
    float degrees = 90 - UIRoulette::kSlotDegrees * static_cast<float>(i);
    engine::Object& arm = look::Node(axis, "Arm" + std::to_string(i), {.size = {0, 0}});
    arm.GetTransform().SetLocalRotation(degrees - 90);
    // The arm is a point at the wheel's centre and the card sits 194 units out along it, so
    // rotating the arm carries the card round. At 112 high the card covers 138 to 250 from the
    // centre, between the hub's radius of 60 and the wheel's 280.
    RewardInfo& slot =
        RewardCard(arm, "Slot" + std::to_string(i), {.position = {0, 194}, .size = {84, 112}}, 58, 28, false);
    wheel.m_rewardInfos.emplace_back(slot);
  }
  Picture(holder, "Hub", "ricochet/roulette_hub", {.size = {120, 120}});
  Picture(holder, "Pointer", "ricochet/roulette_pointer", Top(-34, {76, 92}));
  // The controls fade out while the wheel turns.
  engine::Object& controls = look::Node(dialog.actions, "Controls", look::Fill());
  wheel.m_controlCanvasGroup = &controls.Add<engine::CanvasGroup>();
  look::ButtonParts spin = look::Button(controls, {.name = "Spin",
                                                   .style = Style::Primary,
                                                   .place = {.size = {380, 104}},
                                                   .onClick = Call(wheel, &UIRoulette::OnSpin)});
  wheel.m_spinButton = &spin.button;
  // The button has no caption of its own. It holds two faces that fill it, one for a free spin and
  // one with the price, and the layer gets both groups so that it can show the one that applies.
  engine::Object& free = look::Node(spin.root, "Free", look::Fill());
  Localized(look::Label(
      free, {.name = "FreeText", .text = "wheel_free", .size = look::type::kButton, .colour = palette::ink}));
  wheel.m_freeGroup = &free;
  engine::Object& pay = look::Node(spin.root, "Pay", look::Fill());
  Localized(look::Label(pay, {.name = "PayText",
                              .text = "wheel_spin",
                              .size = look::type::kButton,
                              .colour = palette::ink,
                              .place = {.anchor = {0.5f, 0.5f}, .position = {-70, 0}, .size = {120, 60}}}));
  Picture(pay, "Coin", "common/coin", {.position = {20, 0}, .size = {44, 44}});
  // Anchored by its left edge, so a longer price grows to the right and not over the coin. The
  // coin ends at 20 + 22 = 42 and the price starts at 50, whatever its number of digits.
  wheel.m_costText = &look::Label(
      pay, {.name = "Cost",
            .text = "",
            .size = look::type::kButton,
            .colour = palette::ink,
            .align = platform::TextAlign::Left,
            .place = {.anchor = {0.5f, 0.5f}, .pivot = {0, 0.5f}, .position = {50, 0}, .size = {120, 60}}});
  // The price is left-aligned, so Follow would otherwise move it to the far side of its box in a
  // right-to-left language, away from the coin.
  ReadingEdge::Keep(*wheel.m_costText.Get());
  wheel.m_payGroup = &pay;
}

// ---- Daily reward ----

void BuildDay(engine::Object& parent, int day, Place place) {
  engine::Object& cell = look::Node(parent, "Day" + std::to_string(day), place);
  // The seventh day stands out by a lighter role of the palette as well as by its double width.
  Face(cell, day == 7 ? palette::raised : palette::dusk);
  auto& info = cell.Add<DailyRewardInfo>();
  engine::Object& focus = look::Node(cell, "Focus", look::Fill(-14));
  auto& ring = focus.Add<engine::Image>();
  ring.SetSprite("common/glow");
  ring.SetColor(palette::go.WithAlpha(0.7f));
  ring.SetRaycastTarget(false);
  // The ring reaches 14 units beyond the cell on each side and has to stay first among the
  // children, ahead of the picture and the texts.
  focus.SetSiblingIndex(0);
  info.m_focused = &focus;
  // The day number is part of the text id, day_1 to day_7, so the text table needs an entry for
  // each day.
  Localized(look::Label(cell, {.name = "DayText",
                               .text = "day_" + std::to_string(day),
                               .size = look::type::kCaption,
                               .colour = palette::muted,
                               .place = Top(8, {place.size.x - 10, 30})}));
  info.m_iconImage = &Picture(cell, "Icon", nullptr, Top(42, {72, 72}));
  engine::Object& count = look::Node(cell, "Count", Bottom(8, {place.size.x - 10, 34}));
  info.m_countGroup = &count;
  info.m_countText =
      &look::Label(count, {.name = "CountText", .text = "", .size = look::type::kCaption, .colour = palette::coin});
  // Made last and as large as the cell, so the veil and its check mark cover the day's picture and
  // count once it is shown.
  engine::Object& checked = look::Node(cell, "Checked", look::Fill());
  Face(checked, palette::night.WithAlpha(0.6f));
  Picture(checked, "Check", "common/check", {.size = {72, 72}}).SetColor(palette::go);
  info.m_checkedObject = &checked;
}

void BuildDailyReward(engine::Object& root) {
  auto& daily = LayerRoot<UIDailyReward>(root, Layer::Type::Popup, true);
  look::DialogParts dialog = look::Dialog(
      root, {.name = "Dialog", .title = "daily_title", .size = {660, 860}, .onClose = Call(daily, &Layer::Close)});
  Localized(dialog.title);
  daily.m_contentTransform = &dialog.panel;
  Localized(look::Label(dialog.body, {.name = "Guide",
                                      .text = "daily_guide",
                                      .size = look::type::kCaption,
                                      .colour = palette::muted,
                                      .place = Top(0, {580, 36})}));
  engine::Object& days = look::Node(dialog.body, "Days", Top(56, {600, 420}));
  daily.m_rewardElementRoot = &days;
  // Columns are 150 apart and cells 138 wide, which leaves gaps of 12. Day 1 starts at 6 and day 4
  // at 456, ending at 594 within the 600 wide box.
  for (int day = 1; day <= 4; ++day)
    BuildDay(days, day,
             {.anchor = {0, 1},
              .pivot = {0, 1},
              .position = {6 + 150.0f * static_cast<float>(day - 1), -8},
              .size = {138, 190}});
  // The second row starts at 218, that is 8 + 190 + 20 below the top of the box, and reuses the
  // first two columns.
  for (int day = 5; day <= 6; ++day)
    BuildDay(days, day,
             {.anchor = {0, 1},
              .pivot = {0, 1},
              .position = {6 + 150.0f * static_cast<float>(day - 5), -218},
              .size = {138, 190}});
  // Takes the third and fourth columns with the gap between them: 138 + 12 + 138 = 288, so it ends
  // at 594 like day 4.
  BuildDay(days, 7, {.anchor = {0, 1}, .pivot = {0, 1}, .position = {306, -218}, .size = {288, 190}});
  look::ButtonParts bonus = look::Button(dialog.body, {.name = "Bonus",
                                                       .caption = "daily_bonus",
                                                       .icon = "common/icon_gift",
                                                       .place = Bottom(0, {420, 96}),
                                                       .onClick = Call(daily, &UIDailyReward::OnAdvertising)});
  daily.m_adButton = &bonus.button;
  daily.m_adText = Localized(bonus.caption);
  look::ButtonParts claim = look::Button(dialog.actions, {.name = "Claim",
                                                          .caption = "Claim",
                                                          .style = Style::Primary,
                                                          .onClick = Call(daily, &UIDailyReward::OnCollect)});
  daily.m_claimButton = &claim.button;
  daily.m_claimText = claim.caption;
}

// ---- Missions ----

constexpr float kRowHeight = 150;

// One goal: its name, what to do, a progress bar, its reward and a claim button.
// A goal's row on an object of the given width: its texts, progress, reward and claim button. A row that only
// tells of a goal met (a notice) has no claim button shown, so its claimable mark shows no glow where the button
// would stand.
AchievementInfo& FillGoal(engine::Object& row, float width, bool claimGlow = true) {
  Face(row, palette::raised);
  auto& info = row.Add<AchievementInfo>();
  // The 250 units kept back on the right hold the reward and the claim button. A 600 wide row has
  // a text column of 350, and its button covers 462 to 586.
  float textWidth = width - 250;
  info.m_titleText =
      &look::Label(row, {.name = "Title",
                         .text = "",
                         .size = look::type::kBody,
                         .align = platform::TextAlign::Left,
                         .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {22, -12}, .size = {textWidth, 40}}});
  info.m_descText =
      &look::Label(row, {.name = "Desc",
                         .text = "",
                         .size = look::type::kSmall,
                         .colour = palette::muted,
                         .align = platform::TextAlign::Left,
                         .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {22, -54}, .size = {textWidth, 30}}});
  // Measured from the bottom edge, while the title and description hang from the top. In a 150
  // high row the bar starts 98 from the top, in a 140 high box 88, still clear of the description,
  // which ends at 84.
  engine::Object& line =
      look::Node(row, "Progress", {.anchor = {0, 0}, .pivot = {0, 0}, .position = {22, 18}, .size = {textWidth, 34}});
  // The slider runs up to 1, so progress has to be given as a fraction; the count label laid over
  // the bar shows the numbers.
  look::BarParts bar = look::Bar(line, {.fill = palette::go, .maximum = 1, .place = look::Fill()});
  info.m_progressBar = &bar.slider;
  info.m_progressText = &look::Label(line, {.name = "Count", .text = "0/0", .size = look::type::kSmall});
  info.m_rewardInfo = &RewardCard(
      row, "Reward", {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-150, -12}, .size = {84, 88}}, 52, 24, false);
  // The marker node is made even without a glow, so m_claimableMarker is always set and can be
  // switched in either case. The node is larger than the 124 x 92 button, so the glow shows around
  // it.
  engine::Object& spot = look::Node(row, "Claimable", {.anchor = {1, 0.5f}, .position = {-75, 0}, .size = {170, 130}});
  if (claimGlow) {
    auto& glow = spot.Add<engine::Image>();
    glow.SetSprite("common/glow");
    glow.SetColor(palette::go.WithAlpha(0.5f));
    glow.SetRaycastTarget(false);
  }
  info.m_claimableMarker = &spot;
  look::ButtonParts claim =
      look::Button(row, {.name = "Claim",
                         .caption = "claim",
                         .style = Style::Primary,
                         .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-14, 0}, .size = {124, 92}},
                         .onClick = Call(info, &AchievementInfo::OnClaim)});
  Localized(claim.caption);
  info.m_claimButton = &claim.button;
  // Covers the whole row to dim it. The check mark's centre at -76 is that of the claim button,
  // whose right edge is at -14 and whose half width is 62.
  engine::Object& done = look::Node(row, "Rewarded", look::Fill());
  Face(done, palette::night.WithAlpha(0.55f));
  Picture(done, "Check", "common/check", {.anchor = {1, 0.5f}, .position = {-76, 0}, .size = {64, 64}})
      .SetColor(palette::go);
  info.m_rewardedMarker = &done;
  return info;
}

AchievementInfo& BuildGoal(engine::Object& parent, const std::string& name, Place place, bool claimGlow = true) {
  // The row's width is taken from the place, so the place must carry the real width; one that
  // stretches with its parent would give a wrong text column.
  return FillGoal(look::Node(parent, name, place), place.size.x, claimGlow);
}

// A tab of the missions layer: a switch in the row of tabs and the page it shows.
UIMission::Filter BuildTab(UIMission& mission, engine::Object& tabs, engine::Object& pages, engine::ToggleGroup& group,
                           AchievementCategory category, const char* name, const char* textId, float x,
                           bool withGroupBox) {
  // Makes a tab and its page together and returns them as one filter, so that the layer can find
  // the toggle, the page and the list of a category in one place.
  UIMission::Filter filter;
  filter.m_category = category;
  engine::Object& tab = look::Node(tabs, name, {.position = {x, 0}, .size = {196, 88}});
  auto& face = Face(tab, palette::dusk);
  // Face leaves touches off, but here the face is the area the toggle is tapped on.
  face.SetRaycastTarget(true);
  engine::Object& mark = look::Node(tab, "On", look::Fill());
  Face(mark, palette::ricochet);
  Localized(look::Label(tab, {.name = "Caption", .text = textId, .size = look::type::kBody}));
  auto& toggle = tab.Add<engine::Toggle>();
  toggle.SetMark(&mark);
  toggle.SetGroup(&group);
  engine::Ref<UIMission> self(&mission);
  toggle.onValueChanged.AddListener(mission, [self, category](bool on) {
    UIMission* live = self.Get();
    // The toggle being switched off reports a change too; only the one switched on may choose the
    // category.
    if (!live || !on) return;
    if (category == AchievementCategory::Daily) live->OnDailyCategory();
    if (category == AchievementCategory::Weekly) live->OnWeeklyCategory();
    if (category == AchievementCategory::Normal) live->OnNormalCategory();
  });
  filter.m_button = &toggle;
  engine::Object& page = look::Node(pages, std::string(name) + "Page", look::Fill());
  filter.m_group = &page;
  float listTop = 0;
  if (withGroupBox) {
    // The box is a goal row fixed above the list, so it stays in view while the list scrolls. It
    // is filled through the mission's own field for the category, not through the list adapter.
    AchievementInfo& box = BuildGoal(page, "GroupMission", Top(0, {600, kRowHeight - 10}));
    // FillGoal gives every row a face, so the image is there to be tinted; the tint sets the box
    // apart from the rows below.
    box.GetObject().Get<engine::Image>()->SetColor(palette::ricochet.WithAlpha(0.55f));
    if (category == AchievementCategory::Daily) mission.m_dailyGroupAchievementInfo = &box;
    if (category == AchievementCategory::Weekly) mission.m_weeklyGroupAchievementInfo = &box;
    // The list starts 160 from the top of the page: 140 for the box and a gap of 20. Without a box
    // it starts at 0.
    listTop = kRowHeight + 10;
  }
  engine::Object& view = look::Node(page, "List", look::Fill());
  view.Rect()->Fill(0, 0, 0, listTop);
  view.Add<engine::RectMask>();
  auto& scroll = view.Add<engine::ScrollRect>();
  scroll.SetAxes(false, true);
  // Anchored and pivoted at its top edge, so the content grows downwards from the height of 0 it
  // starts with. Its width of 600 is the width handed to FillGoal for the rows, and the two must
  // change together.
  engine::Object& content = look::Node(view, "Content", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {600, 0}});
  scroll.SetContent(&content);
  auto& list = view.Add<AchievementListAdapter>();
  list.m_list = view.Add<engine::RecyclingList>();
  // With the spacing of 10, rows follow each other every 160 units.
  list.m_rowHeight = kRowHeight;
  list.m_rowSpacing = 10;
  list.m_rowTemplate = {"Goal", [](engine::Object& row) {
                          // The row needs its rect before FillGoal places parts against its edges.
                          row.MakeRect();
                          FillGoal(row, 600);
                        }};
  filter.m_listAdapter = &list;
  return filter;
}

void BuildMission(engine::Object& root) {
  auto& mission = LayerRoot<UIMission>(root, Layer::Type::Popup, true);
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog",
                                                 .title = "missions_title",
                                                 .size = {680, 1120},
                                                 .onClose = Call(mission, &Layer::Close),
                                                 .actionsHeight = 0});
  Localized(dialog.title);
  mission.m_contentTransform = &dialog.panel;
  engine::Object& tabs = look::Node(dialog.body, "Tabs", Top(0, {620, 88}));
  auto& group = tabs.Add<engine::ToggleGroup>();
  engine::Object& pages = look::Node(dialog.body, "Pages", look::Fill());
  // Leaves 104 free at the top: the 88 high tabs and a gap of 16.
  pages.Rect()->Fill(0, 0, 0, 104);
  // Tabs are 196 wide with centres 210 apart, which leaves gaps of 14 and keeps all three within
  // the 620 wide row. The last one has no group box.
  mission.m_filters = {
      BuildTab(mission, tabs, pages, group, AchievementCategory::Daily, "Daily", "tab_daily", -210, true),
      BuildTab(mission, tabs, pages, group, AchievementCategory::Weekly, "Weekly", "tab_weekly", 0, true),
      BuildTab(mission, tabs, pages, group, AchievementCategory::Normal, "Goals", "tab_goals", 210, false)};
  mission.m_initCategory = AchievementCategory::Daily;
}

// ---- Toasts ----

// Units from the screen's bottom to a notice pill, clear of the lobby's and the round's bottom rows.
constexpr float kNoticeBottom = 300;

void BuildMissionNoti(engine::Object& root) {
  auto& toast = LayerRoot<UIMissionNoti>(root, Layer::Type::Tip, false);
  // A notice may come up mid-round: it must not take the aim away.
  root.Get<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  toast.m_duration = 2.5f;
  look::DialogParts card = look::Dialog(
      root, {.name = "Card", .title = "mission_complete", .size = {660, 272}, .blocks = false, .actionsHeight = 0});
  // Low on the screen, above the other notices' place, so that the header's stage, title and coins stay in
  // sight while it shows.
  look::Apply(card.panel, Bottom(kNoticeBottom + 120, {660, 272}));
  Localized(card.title);
  toast.m_contentTransform = &card.panel;
  // The notice reuses the goal row, so the same component fills it; the glow is left out because
  // there is nothing to claim here.
  toast.m_achievementInfo = &BuildGoal(card.body, "Goal", Top(0, {600, kRowHeight - 10}), /*claimGlow=*/false);
}

void BuildNoti(engine::Object& root) {
  auto& toast = LayerRoot<UINoti>(root, Layer::Type::Tip, false);
  // As with the mission notice, touches pass through to the round or the screen beneath.
  root.Get<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  toast.m_duration = 2;
  engine::Object& pill = look::Node(root, "Pill", Bottom(kNoticeBottom, {600, 96}));
  Face(pill, palette::dusk);
  toast.m_contentTransform = &pill;
  engine::Text& text =
      look::Label(pill, {.name = "Message", .text = "", .size = look::type::kBody, .place = look::Fill(16)});
  // Messages vary in length, so the text wraps within the pill, 16 units in from its edges.
  text.SetWrap(true);
  toast.m_messageText = &text;
}

}  // namespace

void RegisterRewardTemplates(engine::Engine& engine) {
  // Builders that load sounds keep this pointer, so the engine has to be alive whenever one of
  // them runs. The others need just the root and are registered as plain functions.
  engine::Engine* host = &engine;
  Register("RewardMessage", [host](engine::Object& root) { BuildRewardMessage(root, *host); });
  Register("Roulette", [host](engine::Object& root) { BuildRoulette(root, *host); });
  Register("DailyReward", BuildDailyReward);
  Register("Mission", BuildMission);
  Register("MissionNoti", BuildMissionNoti);
  Register("Noti", BuildNoti);
}

}  // namespace Ricochet
