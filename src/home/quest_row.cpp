/*
 * Builds and updates the look of a quest row, and the small toast that shows a reward. The build
 * functions make the widgets once and hand back references to them; the show functions later
 * change only those widgets and skip the ones that are absent. No quest rules are kept here: the
 * caller passes in the claim state, the counts and the coins.
 */
#include "home/quest_row.h"

#include <algorithm>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/label.h"
#include "hub_services/look/number.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/panel_intro.h"
#include "hub_services/look/pill.h"

namespace home {
namespace look = hub_services::look;
namespace palette = hub_services::look::palette;

// Lays the row out inside the given place and fills parts for later updates. Texts and bars are
// the row's width less 300: at 590 they run from 90 to 380, and the button starts at 590 - 18 -
// 180 = 392. The tick and the claimed label are left showing, so ShowClaimState has to run before
// the row is seen.
engine::Object& BuildQuestRow(engine::Object& parent, const look::Place& place, QuestRowParts& parts) {
  engine::Object& row = look::Node(parent, "Row", place);
  auto& face = row.Add<engine::Image>();
  face.SetSprite("common/slab");
  face.SetType(engine::ImageType::Sliced);
  face.SetColor(palette::raised);
  face.SetRaycastTarget(false);
  look::PillParts number = look::Badge(
      row, {.name = "Number", .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {18, -18}, .size = {56, 56}}});
  parts.txtnumber = &number.value;
  parts.txtquestdetail = &look::Label(
      row, {.name = "Detail",
            .size = look::type::kBody,
            .align = platform::TextAlign::Left,
            .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {90, -14}, .size = {place.size.x - 300, 66}}});
  parts.txtquestdetail->SetWrap(true);
  // Makes one bar with its count written over it, and returns the slider, the text and the holding
  // line through the references. Hiding the line hides both. Bars run from 0 to 1, matching the
  // fraction ShowBar sets.
  auto bar = [&](const char* name, float y, engine::Ref<engine::Slider>& slider, engine::Ref<engine::Text>& text,
                 engine::Ref<engine::Object>& holder) {
    engine::Object& line = look::Node(
        row, name, {.anchor = {0, 0}, .pivot = {0, 0}, .position = {90, y}, .size = {place.size.x - 300, 34}});
    look::BarParts parts2 = look::Bar(line, {.fill = palette::go, .maximum = 1, .place = look::Fill()});
    slider = &parts2.slider;
    text = &look::Label(line, {.name = "Count", .text = "0/0", .size = look::type::kSmall, .place = look::Fill()});
    holder = &line;
  };
  // Measured from the bottom of the row, the bars cover 64 to 98 and 22 to 56. In a row 200 high
  // the detail text ends at 120, so neither bar touches it.
  bar("Slider1", 64, parts.filler, parts.fillerText, parts.slider1);
  bar("Slider2", 22, parts.filler2, parts.fillerText2, parts.slider2);
  parts.slider2->SetActive(false);

  look::ButtonParts claim =
      look::Button(row, {.name = "Claim",
                         .caption = "+50",
                         .icon = "common/coin",
                         .tintIcon = false,
                         .style = look::Style::Primary,
                         .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-18, 0}, .size = {180, 92}}});
  parts.rewardBtn = &claim.button;
  // Under the spent button, which stays in its place, unusable.
  engine::Object& claimed =
      look::Node(row, "Claimed", {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-18, 10}, .size = {180, 40}});
  look::Label(claimed, {.name = "ClaimedText", .text = "Claimed", .size = look::type::kCaption, .colour = palette::go});
  parts.claimedBtn = &claimed;
  // Centred at 66, -66, the tick lies over the lower right corner of the number badge, which
  // covers 18 to 74 both ways, so most of the number stays readable.
  engine::Object& tick =
      look::Node(row, "Complete", {.anchor = {0, 1}, .pivot = {0.5f, 0.5f}, .position = {66, -66}, .size = {36, 36}});
  auto& check = tick.Add<engine::Image>();
  check.SetSprite("common/check");
  check.SetColor(palette::go);
  check.SetRaycastTarget(false);
  parts.missionCompleteImg = &tick;
  return row;
}

// State 0 shows a disabled button and no marks, 1 a usable button with the tick, and 2 a disabled
// button with the tick and the claimed label.
void ShowClaimState(QuestRowParts& parts, int claimbtn) {
  // The button stays in every state, usable only when ready, so the row says what it pays or paid.
  if (parts.rewardBtn) {
    parts.rewardBtn->GetObject().SetActive(true);
    parts.rewardBtn->SetInteractable(claimbtn == 1);
  }
  if (parts.claimedBtn) parts.claimedBtn->SetActive(claimbtn == 2);
  if (parts.missionCompleteImg) parts.missionCompleteImg->SetActive(claimbtn == 1 || claimbtn == 2);
}

// The bar is held between 0 and 1 while the text shows the true count: 7 of 20 gives 0.35, and 30
// of 20 gives a full bar reading 30/20. A target of 0 or less gives an empty bar and avoids a
// division by zero.
void ShowBar(engine::Slider* bar, engine::Text* text, int counter, int target) {
  if (bar)
    bar->SetValueWithoutNotify(
        target > 0 ? std::clamp(static_cast<float>(counter) / static_cast<float>(target), 0.0f, 1.0f) : 0.0f);
  if (text) text->SetText(std::to_string(counter) + "/" + std::to_string(target));
}

// Centred on the panel's top edge, so half of its 72 units stand above it. It is built hidden, and
// its text is replaced each time it is shown.
engine::Object& BuildRewardToast(engine::Object& panel) {
  look::PillParts pill =
      look::Pill(panel, {.name = "Toast",
                         .icon = "common/coin",
                         .text = "50",
                         .ground = palette::dusk,
                         .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 0.5f}, .position = {0, 0}, .size = {220, 72}}});
  pill.value.SetColor(palette::coin);
  pill.root.Add<look::PanelIntro>();
  pill.root.SetActive(false);
  return pill.root;
}

namespace {
// Takes the reference by value because the routine goes on after its caller has returned. It is
// tested after the wait, since the toast may have been destroyed with its panel.
engine::Routine RunToast(engine::Ref<engine::Object> toast, float seconds) {
  co_await engine::RealSeconds(seconds);
  if (toast) toast->SetActive(false);
}
}  // namespace

// Hides the toast at once. A timer that is still running is not stopped; it will just hide the
// toast again.
void HideRewardToast(const RewardToast& toast) {
  if (toast.toast) toast.toast->SetActive(false);
}

// Shows the toast over its siblings with the given amount. The owner runs the timer and must
// therefore be a live component; without a toast nothing happens and no timer starts.
void ShowRewardToast(engine::Component& owner, const RewardToast& toast, int coins) {
  if (!toast.toast) return;
  toast.toast->SetActive(true);
  toast.toast->SetAsLastSibling();
  if (auto* text = toast.toast->GetInChildren<engine::Text>()) text->SetText(hub_services::look::Number(coins));
  owner.StartRoutine(RunToast(toast.toast, toast.milestoneAnimClip));
}

}  // namespace home
