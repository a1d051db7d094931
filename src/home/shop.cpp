/*
 * Sells powers for coins and diamonds together. The builder walks the table of powers and adds one
 * entry per power to several parallel lists, so one index means the same power in all of them.
 * OnCreate fills the view from those lists and the player record. A purchase checks index, rank
 * and both balances, then takes the price, raises the held count, saves once and redraws. If a
 * balance is too low, a notice is shown and nothing is taken. Closing destroys the shop, and its
 * template builds a new one.
 */
#include "home/shop.h"

#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/home_manager.h"
#include "hub_services/dialogs/insufficent_coin.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/number.h"
#include "hub_services/look/pill.h"
#include "hub_services/meta/balance_text.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"

namespace home {
namespace {

using hub_services::PlayerRecord;

// The record's held count of a power, by its entry name without "NEW_".
int PlayerRecord::*HeldCount(const std::string& name) {
  // Returns which field holds the count, not the count itself, so one lookup serves both reading
  // it in SetPurchasecount and raising it in Puchaseclick. An unknown name gives null, and both
  // callers test for that.
  if (name == "DPowerCount") return &PlayerRecord::DPowerCount;
  if (name == "MagnetPowerCount") return &PlayerRecord::MagnetPowerCount;
  if (name == "2xSpeedPowerCount") return &PlayerRecord::XSpeedPowerCount;
  if (name == "2xScorePowerCount") return &PlayerRecord::XScorePowerCount;
  return nullptr;
}

// Matched to ShopPowers by position: the first entry goes with "Magnet", the second with "Bomb",
// then speed and score. Reordering one table without the other would sell one power and credit
// another.
constexpr const char* kEntries[4] = {"MagnetPowerCount", "DPowerCount", "2xSpeedPowerCount", "2xScorePowerCount"};

}  // namespace

const std::array<ShopPower, 4>& ShopPowers() {
  // What each does in a Block snake run when its button is pressed; the bomb breaks nothing, so it costs least.
  static const std::array<ShopPower, 4> powers{{
      {"Magnet", "snake_blocks/power_magnet", "For a while, food nearby drifts to your snake.", 0, 120, 1},
      {"Bomb", "snake_blocks/power_bomb", "Sets every block smoking. Counts for the bomb quests.", 1, 60, 1},
      {"Double speed", "snake_blocks/power_speed", "For a while, one touch breaks a whole block for one part.", 2, 250,
       3},
      {"Double score", "snake_blocks/power_score", "For a while, every touch scores 2 for one part.", 3, 200, 2},
  }};
  return powers;
}

// The lists must be filled before this runs, since the steps below loop over them and show nothing
// for empty ones. Locks and prices are drawn here; a purchase later redraws just the balances and
// held counts.
void Shop::OnCreate() {
  ShowBalances();
  UnlockPower();
  SetPrice();
  SetPurchasecount();
}

void Shop::ShowBalances() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (Noofcoin) Noofcoin->SetText(hub_services::look::Number(record.Totalgold()));
  if (Noofdiamond) Noofdiamond->SetText(hub_services::look::Number(record.Totaldiamond()));
}

void Shop::UnlockPower() {
  int rank = hub_services::PlayerDataManager::inter(GetEngine()).Rank();
  // The lock shows while the needed rank is above the player's, so a power needing rank 3 opens at
  // rank 3 itself. The loop ends with the shorter list, and a missing lock is skipped.
  for (size_t i = 0; i < unlockpowerrank.size() && i < Lockimg.size(); ++i)
    if (Lockimg[i]) Lockimg[i]->SetActive(unlockpowerrank[i] > rank);
}

void Shop::SetPrice() {
  for (size_t i = 0; i < price.size(); ++i) {
    // The price list leads and the other lists may be shorter, so each is checked before its entry
    // is used.
    if (i < pricetext.size() && pricetext[i]) pricetext[i]->SetText(hub_services::look::Number(price[i]));
    if (i < diamondtext.size() && diamondtext[i] && i < Diamondprice.size())
      diamondtext[i]->SetText(hub_services::look::Number(Diamondprice[i]));
  }
}

void Shop::SetPurchasecount() {
  const PlayerRecord& record = hub_services::PlayerDataManager::inter(GetEngine()).fields;
  for (size_t i = 0; i < PowerName.size() && i < purchasedpowertext.size(); ++i) {
    int PlayerRecord::*count = HeldCount(PowerName[i]);
    // A name with no matching field shows "Held 0"; reading through a null member pointer would be
    // undefined.
    if (purchasedpowertext[i]) purchasedpowertext[i]->SetText("Held " + std::to_string(count ? record.*count : 0));
  }
}

void Shop::Puchaseclick(int i) {
  hub_services::ClickSound();
  // The index must fit all three lists read below. Negatives are refused before the cast to
  // size_t, which would turn -1 into a huge index.
  if (i < 0 || i >= static_cast<int>(price.size()) || i >= static_cast<int>(Diamondprice.size()) ||
      i >= static_cast<int>(PowerName.size()))
    return;
  size_t at = static_cast<size_t>(i);
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  // A locked power is not for sale even if its cover were missed.
  if (at < unlockpowerrank.size() && unlockpowerrank[at] > record.Rank()) return;
  // Having exactly the price is enough: 120 coins against a price of 120 leaves 0, which is not
  // short. Both balances are judged before either is touched, so a purchase can't take the coins
  // and then fail on the diamonds.
  bool coinsShort = record.Totalgold() - price[at] < 0, diamondsShort = record.Totaldiamond() - Diamondprice[at] < 0;
  if (coinsShort || diamondsShort) {
    if (!insufficentcoin) return;
    // The notice is placed under the main canvas, not under the shop, and made the last sibling so
    // that it comes after whatever the canvas already holds.
    engine::Object& notice = GetEngine().Instantiate(*insufficentcoin, GetEngine().FindWithTag("MainCanvas"));
    notice.SetAsLastSibling();
    // At least one balance is short here, so enough diamonds means that coins alone are lacking.
    // With 50 coins for a price of 120 and 0 diamonds for a price of 1, the first test fails, the
    // second holds, and the notice tells of both.
    if (auto* words = notice.Get<hub_services::Insufficentcoin>())
      words->Tell(!diamondsShort ? hub_services::Shortfall::Coins
                  : coinsShort   ? hub_services::Shortfall::Both
                                 : hub_services::Shortfall::Diamonds);
    return;
  }
  // Looked up before any payment, so a power without a field to credit ends the purchase with the
  // balances untouched.
  int PlayerRecord::*count = HeldCount(PowerName[at]);
  if (!count) return;
  // One save: what the frame paid and what it bought reach the disk together.
  record.fields.Totalgold -= price[at];
  record.fields.Totaldiamond -= Diamondprice[at];
  // Raises whichever count the lookup chose, through the member pointer.
  record.fields.*count += 1;
  record.Save();
  // The new totals are in the record by now, so these redraws show them. The home screen has a
  // coin display of its own and is told separately, if there is one.
  ShowBalances();
  SetPurchasecount();
  if (HomeManager* screen = HomeManager::_instance()) screen->UpdateCoinData();
}

void Shop::Play() {
  if (HomeManager* screen = HomeManager::_instance()) screen->Play();
}

void Shop::Back() {
  hub_services::ClickSound();
  // Destroyed, not hidden: the next shop is built anew from the template, and its OnCreate reads
  // rank, balances and counts afresh.
  GetObject().Destroy();
}

namespace {

void BuildShop(engine::Object& root) {
  namespace look = hub_services::look;
  namespace palette = hub_services::look::palette;
  look::Apply(root, look::Fill());
  auto& shop = root.Add<Shop>();
  // Held as a template; Puchaseclick makes a notice from it each time a balance is short.
  shop.insufficentcoin = &hub_services::InsufficentcoinTemplate();
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog",
                                                 .title = "Power shop",
                                                 .size = {680, 1100},
                                                 .onClose = [&shop] { shop.Back(); },
                                                 .actionsHeight = 96});
  engine::Object& balances =
      look::Node(dialog.body, "Balances", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {600, 64}});
  shop.Noofcoin =
      &look::Pill(balances,
                  {.name = "Coins",
                   .icon = "common/coin",
                   .text = "0",
                   .place = {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {60, 0}, .size = {230, 64}}})
           .value;
  shop.Noofdiamond =
      &look::Pill(balances,
                  {.name = "Diamonds",
                   .icon = "common/diamond",
                   .text = "0",
                   .place = {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-60, 0}, .size = {170, 64}}})
           .value;
  hub_services::FollowBalance(*shop.Noofcoin, &PlayerRecord::Totalgold);
  hub_services::FollowBalance(*shop.Noofdiamond, &PlayerRecord::Totaldiamond);
  // Each pass must add exactly one entry to every list. Skipping one for some power would shift
  // the later entries, and a button would then charge one power's price for another.
  for (size_t i = 0; i < ShopPowers().size(); ++i) {
    const ShopPower& power = ShopPowers()[i];
    shop.unlockpowerrank.push_back(power.unlockRank);
    shop.PowerName.emplace_back(kEntries[i]);
    shop.price.push_back(power.price);
    shop.Diamondprice.push_back(power.diamondPrice);
    // Rows are 174 high and 188 apart, which leaves gaps of 14. The first starts 84 below the top,
    // under the 64-high balances, and the fourth at -648.
    engine::Object& row = look::Node(dialog.body, std::string("Power") + power.name,
                                     {.anchor = {0.5f, 1},
                                      .pivot = {0.5f, 1},
                                      .position = {0, -84.0f - 188.0f * static_cast<float>(i)},
                                      .size = {600, 174}});
    auto& face = row.Add<engine::Image>();
    face.SetSprite("common/slab");
    face.SetType(engine::ImageType::Sliced);
    face.SetColor(palette::raised);
    face.SetRaycastTarget(false);
    engine::Object& icon = look::Node(row, "Icon", {.anchor = {0, 0.5f}, .position = {70, 8}, .size = {96, 96}});
    icon.Add<engine::Image>().SetSprite(power.icon);
    shop.purchasedpowertext.emplace_back(
        &look::Label(row, {.name = "Held",
                           .text = "Held 0",
                           .size = look::type::kSmall,
                           .colour = palette::muted,
                           .place = {.anchor = {0, 0}, .pivot = {0.5f, 0}, .position = {70, 20}, .size = {120, 28}}}));
    look::Label(row, {.name = "Name",
                      .text = power.name,
                      .size = look::type::kBody,
                      .align = platform::TextAlign::Left,
                      .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {136, -18}, .size = {250, 44}}});
    engine::Text& what =
        look::Label(row, {.name = "What",
                          .text = power.what,
                          .size = look::type::kCaption,
                          .colour = palette::muted,
                          .align = platform::TextAlign::Left,
                          .place = {.anchor = {0, 0}, .pivot = {0, 0}, .position = {136, 18}, .size = {250, 100}}});
    what.SetWrap(true);
    engine::Object& buy =
        look::Node(row, "Buy", {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .position = {-16, 0}, .size = {190, 150}});
    // The two prices side by side read at one size, with their digits given the room up to the pill's end.
    const auto price = [&buy](const char* name, const char* picture, look::Place place) {
      engine::Text& value =
          look::Pill(buy, {.name = name, .icon = picture, .text = "0", .ground = palette::dusk, .place = place}).value;
      value.SetFontSize(look::type::kCaption);
      value.GetObject().Parent()->Rect()->Fill(44, 0, 12, 0);
      return &value;
    };
    // The "0" given to each pill is a placeholder that SetPrice replaces, through the text
    // pointers kept here.
    shop.pricetext.emplace_back(price("Price", "common/coin", {.anchor = {0, 1}, .pivot = {0, 1}, .size = {110, 48}}));
    shop.diamondtext.emplace_back(
        price("DiamondPrice", "common/diamond", {.anchor = {1, 1}, .pivot = {1, 1}, .size = {76, 48}}));
    // Copied into the handler, so each button keeps its own row number after the loop has moved
    // on.
    int index = static_cast<int>(i);
    look::Button(buy, {.name = std::string("Buy") + power.name,
                       .caption = "Buy",
                       .style = look::Style::Primary,
                       .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {190, 92}},
                       .onClick = [&shop, index] { shop.Puchaseclick(index); }});
    // The lock covers the buy button and takes its taps, with the rank that opens it.
    engine::Object& lock = look::Node(buy, "Lock", look::Fill(-4));
    // The lock is created after the Buy button, so it is the later sibling and lies over it. Its
    // image keeps its raycast target, unlike the padlock's, because it has to catch the taps.
    auto& cover = lock.Add<engine::Image>();
    cover.SetSprite("common/slab");
    cover.SetType(engine::ImageType::Sliced);
    cover.SetColor(palette::dusk);
    engine::Object& padlock =
        look::Node(lock, "Padlock", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -14}, .size = {56, 56}});
    auto& padlockImage = padlock.Add<engine::Image>();
    padlockImage.SetSprite("common/lock");
    padlockImage.SetColor(palette::muted);
    padlockImage.SetRaycastTarget(false);
    look::Label(lock, {.name = "Opens",
                       .text = "Rank " + std::to_string(power.unlockRank),
                       .size = look::type::kCaption,
                       .colour = palette::muted,
                       .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {170, 40}}});
    // UnlockPower switches this whole object off once the rank is reached, which removes cover,
    // padlock and rank text together and lets taps through to Buy.
    shop.Lockimg.emplace_back(&lock);
  }
  look::Button(dialog.actions,
               {.name = "Play", .caption = "Play Block snake", .style = look::Style::Primary, .onClick = [&shop] {
                  shop.Play();
                }});
}

}  // namespace

const engine::Template& ShopTemplate() {
  // Made on the first call and kept for the rest of the program, so the returned reference stays
  // valid and callers share one template.
  static const engine::Template recipe{"Shop", BuildShop};
  return recipe;
}

}  // namespace home
