/*
 * Builds the skin panel and runs its small shop. Each showing reloads prices and ownership into
 * the buttons, pressing a skin only moves the pick, and the main button then buys or wears what is
 * picked. Coins live in the player record, while ownership and the worn skin are written to the
 * preferences. A balance too small for the pick opens an offer, whose rewarded video pays through
 * a function that also works without the panel. Button, price and skin table share one index,
 * which the whole flow relies on.
 */
#include "home/ball_selection.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/ball_select_caption.h"
#include "home/home_manager.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/number.h"
#include "hub_services/look/pill.h"
#include "hub_services/meta/balance_text.h"
#include "hub_services/meta/ball_skins.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace home {

// Needs only the engine: the record takes the coins, and the home screen is refreshed if there is
// one.
void PayFreeCoins(engine::Engine& engine) {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(engine);
  record.SetTotalgold(record.Totalgold() + kFreeCoins);
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
}

// The one holder of the live panel, made on first use. OnEnable points it at the panel and
// OnDestroy empties it, so instance() gives null before the first showing.
engine::Ref<BallSelectionns>& BallSelectionns::Slot() {
  static engine::Ref<BallSelectionns> live;
  return live;
}

BallSelectionns* BallSelectionns::instance() {
  return Slot().Get();
}

// Runs at every showing, not just the first, so ownership changed elsewhere since the last one is
// picked up here.
void BallSelectionns::OnEnable() {
  Slot() = engine::Ref<BallSelectionns>(*this);
  ballValue.resize(allball.size());
  for (size_t i = 0; i < allball.size(); ++i) {
    int price = i < hub_services::BallSkins().size() ? hub_services::BallSkins()[i].price : 0;
    // Price and ownership are folded into one number: a skin priced 500 has 500 here until it is
    // owned and 0 afterwards. The caption and selectBallNo both read it that way.
    ballValue[i] = hub_services::BallOwned(GetEngine(), static_cast<int>(i)) ? 0 : price;
    BallButton& button = allball[i];
    if (ballValue[i] != 0) {
      if (button.ownedMarker) button.ownedMarker->SetActive(false);
      if (button.priceChild) button.priceChild->SetActive(true);
      if (button.coinIcon) button.coinIcon->SetActive(true);
      if (button.priceText) button.priceText->SetText(hub_services::look::Number(ballValue[i]));
    } else {
      ShowOwned(i);
    }
  }
  // Puts the pick back on the worn skin, dropping one that was highlighted earlier but never
  // confirmed.
  updateValues(hub_services::ChosenBall(GetEngine()));
  if (extraCoinPanel) extraCoinPanel->SetActive(false);
  if (noconnection) noconnection->SetActive(false);
  ShowCoins();
}

void BallSelectionns::OnDestroy() {
  // Emptied only if it still points here; a newer panel that has taken the slot must keep it.
  if (Slot().Get() == this) Slot() = nullptr;
}

// The reverse of the priced branch in OnEnable: coin and price go away and the owned marker takes
// their place.
void BallSelectionns::ShowOwned(size_t skin) {
  BallButton& button = allball[skin];
  if (button.coinIcon) button.coinIcon->SetActive(false);
  if (button.priceChild) button.priceChild->SetActive(false);
  if (button.ownedMarker) button.ownedMarker->SetActive(true);
  if (button.priceText) button.priceText->SetText("select");
}

void BallSelectionns::ShowCoins() {
  if (coinTxt)
    coinTxt->SetText(hub_services::look::Number(hub_services::PlayerDataManager::inter(GetEngine()).Totalgold()));
}

// Moves the highlight and the pick only. Nothing is spent or stored until selectBallNo, so a
// player can look through the skins freely.
void BallSelectionns::ballSelect(int ballVal) {
  if (ballVal < 0 || ballVal >= static_cast<int>(allball.size())) return;
  for (BallButton& button : allball)
    if (button.face) button.face->SetColor(normalColor);
  if (allball[static_cast<size_t>(ballVal)].face) allball[static_cast<size_t>(ballVal)].face->SetColor(selectionColor);
  ballNumber = ballVal;
}

// One path serves buying and wearing. With 700 coins and a skin at 500, the first press leaves 200
// and sets the price to 0; a later press on the same skin compares against 0, charges nothing and
// just wears it.
void BallSelectionns::selectBallNo() {
  if (ballNumber < 0 || ballNumber >= static_cast<int>(ballValue.size())) return;  // nothing picked
  size_t skin = static_cast<size_t>(ballNumber);
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (record.Totalgold() < ballValue[skin]) {
    platform::LogDebug("not enough coin!!!");
    // Returns before price, record or preferences change. The pick stays too, so the same press
    // can be tried again after the free coins.
    if (extraCoinPanel) extraCoinPanel->SetActive(true);
    return;
  }
  // Must come before the price is zeroed on the next line, or the skin would cost nothing.
  if (ballValue[skin] != 0) record.SetTotalgold(record.Totalgold() - ballValue[skin]);
  ballValue[skin] = 0;
  // Keyed by the skin's number as text, "3" for skin 3, with the same 0 that marks it owned in
  // ballValue.
  GetEngine().Preferences().SetInt(std::to_string(ballNumber), 0);
  GetEngine().Preferences().SetInt("Ball", ballNumber);
  ShowOwned(skin);
  if (allball[skin].priceText) allball[skin].priceText->SetText("Select");
  ShowCoins();
  // Needed for the other buttons: the skin worn until now still says "Selected" and has to go back
  // to "select".
  updateValues(ballNumber);
  // The home screen shows the balance in a text of its own, which ShowCoins does not touch.
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
}

// Makes a skin the worn one in the preferences, the pick and the looks at once. An index outside
// the buttons becomes 0 and is stored as such, so a stale choice is replaced.
void BallSelectionns::updateValues(int val) {
  if (val < 0 || val >= static_cast<int>(allball.size())) val = 0;
  GetEngine().Preferences().SetInt("Ball", val);
  ballNumber = val;
  // Every button is reset before the chosen one is marked, so no second button can keep the label
  // or the colour.
  for (BallButton& button : allball) {
    if (button.ownedLabel) button.ownedLabel->SetText("select");
    if (button.face) button.face->SetColor(normalColor);
  }
  BallButton& chosen = allball[static_cast<size_t>(val)];
  if (chosen.ownedLabel) chosen.ownedLabel->SetText("Selected");
  if (chosen.face) chosen.face->SetColor(selectionColor);
}

void BallSelectionns::RewaredCoin() {
  hub_services::ClickSound();
  if (!isOnline()) {
    Notice("No connection. Free coins need one.");
    return;
  }
  hub_services::AdsController* ads = hub_services::AdsController::instance();
  // Read before the video is asked for, so the notice below goes by the state at the press and not
  // by one the call may have changed.
  bool ready = ads && ads->IsRewardedReady();
  // The callback can come after the panel has been destroyed, so it holds a reference it can test
  // instead of a bare this.
  engine::Ref<BallSelectionns> self(*this);
  if (ads)
    ads->ShowRewardBasedVideo(*this, [self] {
      if (self) self->coinAdded();
    });
  // With no video to show nothing is paid; the notice says so rather than leave the button dead.
  if (!ready) Notice("No video to watch right now.");
}

// Both refusals, no connection and no video, share this one label, so the text is set before it is
// shown.
void BallSelectionns::Notice(const char* text) {
  if (noticeText) noticeText->SetText(text);
  if (noconnection) noconnection->SetActive(true);
}

// The payment comes before ShowCoins, which reads the balance from the record and would otherwise
// show the old one.
void BallSelectionns::coinAdded() {
  if (extraCoinPanel) extraCoinPanel->SetActive(false);
  PayFreeCoins(GetEngine());
  ShowCoins();
}

// Hides the panel and keeps it, buttons and handlers included; the next showing goes through
// OnEnable again.
void BallSelectionns::Close() {
  hub_services::ClickSound();
  GetObject().SetActive(false);
}

// Puts the dialog together and hands its parts to the component, which reaches them later through
// its fields alone. The handlers hold the component by reference, which works because it sits on
// the root above all of their buttons.
engine::Object& BuildBallSelectionPanel(engine::Object& canvas) {
  namespace look = hub_services::look;
  namespace palette = hub_services::look::palette;
  look::DialogParts dialog =
      look::Dialog(canvas, {.name = "BallSelection", .title = "Ball skins", .size = {660, 880}, .actionsHeight = 96});
  auto& panel = dialog.root.Add<BallSelectionns>();
  panel.normalColor = palette::raised;
  panel.selectionColor = palette::go;
  look::Button(dialog.panel, {.name = "Close",
                              .icon = "common/close",
                              .style = look::Style::Round,
                              .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-16, -16}, .size = {88, 88}},
                              .onClick = [&panel] { panel.Close(); }});
  panel.coinTxt = &look::Pill(dialog.body, {.name = "Coins",
                                            .icon = "common/coin",
                                            .text = "0",
                                            .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {240, 64}}})
                       .value;
  hub_services::FollowBalance(*panel.coinTxt, &hub_services::PlayerRecord::Totalgold);
  look::Label(dialog.body,
              {.name = "Hint",
               .text = "Worn by your balls in Ball shooter.",
               .size = look::type::kCaption,
               .colour = palette::muted,
               .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -72}, .size = {520, 36}}});
  for (int i = 0; i < hub_services::kBallSkins; ++i) {
    const hub_services::BallSkin& skin = hub_services::BallSkins()[static_cast<size_t>(i)];
    // Four skins to a row, 144 apart and centred on x = 0: columns at -216, -72, 72 and 216, rows
    // 230 apart. Skin 5 is in column 1 of row 1, so it lands at (-72, -354).
    float x = -216.0f + 144.0f * static_cast<float>(i % 4), y = -124.0f - 230.0f * static_cast<float>(i / 4);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    look::ButtonParts parts = look::Button(
        dialog.body, {.name = std::string("Skin") + std::to_string(i),
                      .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {x, y}, .size = {132, 212}},
                      .onClick = [&panel, i] { panel.ballSelect(i); }});
    BallButton button;
    button.face = &parts.face;
    engine::Object& ball = look::Node(
        parts.root, "Ball", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -18}, .size = {84, 84}});
    auto& picture = ball.Add<engine::Image>();
    picture.SetSprite(skin.sprite);
    picture.SetColor(palette::shooter);
    // Keeps the picture from taking the press meant for the button under it.
    picture.SetRaycastTarget(false);
    look::Label(parts.root,
                {.name = "Name",
                 .text = skin.name,
                 .size = look::type::kSmall,
                 .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -106}, .size = {120, 28}}});
    look::PillParts price = look::Pill(
        parts.root, {.name = "Price",
                     .icon = "common/coin",
                     .text = hub_services::look::Number(skin.price),
                     .ground = palette::dusk,
                     .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 24}, .size = {124, 48}}});
    // One size for every price, so a four-digit one does not look cheaper than 500: the digits take the room
    // up to the pill's rounded end, where "5,000" fits at that size.
    price.value.SetFontSize(hub_services::look::type::kCaption);
    price.value.GetObject().Parent()->Rect()->Fill(44, 0, 12, 0);
    button.priceChild = &price.root;
    button.priceText = &price.value;
    // A pill may come without an icon; coinIcon then stays empty, and its users test for that.
    if (price.icon) button.coinIcon = &price.icon->GetObject();
    // Sits on the same spot as the price pill. OnEnable and ShowOwned show one and hide the other,
    // so the two do not overlap.
    engine::Object& owned = look::Node(
        parts.root, "Owned", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 24}, .size = {116, 48}});
    button.ownedLabel = &look::Label(owned, {.name = "OwnedLabel", .text = "select", .size = look::type::kCaption});
    button.ownedMarker = &owned;
    // Added in skin order, so a button's position is its skin number. ballSelect, ballValue and
    // the skin table all count on that.
    panel.allball.push_back(button);
  }
  // The offer when coins are short, a video for free coins: over the balance and the hint, which it is about,
  // so that the panel keeps no empty room for it while it is hidden.
  engine::Object& extra =
      look::Node(dialog.body, "ExtraCoins", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {580, 110}});
  auto& extraFace = extra.Add<engine::Image>();
  extraFace.SetSprite("common/slab");
  extraFace.SetType(engine::ImageType::Sliced);
  extraFace.SetColor(palette::dusk);
  look::Label(extra, {.name = "Short",
                      .text = "Not enough coins.",
                      .size = look::type::kBody,
                      .align = platform::TextAlign::Left,
                      .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {24, 0}, .size = {250, 60}}});
  look::Button(extra, {.name = "FreeCoins",
                       .caption = "+1000",
                       .icon = "common/icon_video",
                       .style = look::Style::Accent,
                       .accent = palette::coin,
                       .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-16, 0}, .size = {230, 88}},
                       .onClick = [&panel] { panel.RewaredCoin(); }});
  // OnEnable hides the offer, so an opening starts without it even if the panel was closed while
  // it showed.
  panel.extraCoinPanel = &extra;
  engine::Object& offline = look::Node(
      dialog.body, "NoVideo", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -110}, .size = {560, 36}});
  panel.noticeText = &look::Label(offline, {.name = "NoVideoText",
                                            .text = "No video to watch right now.",
                                            .size = look::type::kCaption,
                                            .colour = palette::alert});
  panel.noconnection = &offline;
  look::ButtonParts select = look::Button(
      dialog.actions, {.name = "Select", .caption = "Select", .style = look::Style::Primary, .onClick = [&panel] {
                         panel.selectBallNo();
                       }});
  // The caption component reads the pick and the prices from the panel by itself, so ballSelect
  // and selectBallNo need not know about this button.
  auto& caption = select.root.Add<BallSelectCaption>();
  caption.panel = &panel;
  caption.caption = select.caption;
  caption.button = &select.button;
  // Stays hidden until something activates the root; OnEnable then replaces the prices and markers
  // set here with the player's own.
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
