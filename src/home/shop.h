#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Text;
}

namespace home {

// A power of the block snake as the shop sells it.
struct ShopPower {
  const char* name;
  const char* icon;
  const char* what;  // what it truly does in the field
  int unlockRank;    // the rank from which the field gives it too
  int price;         // coins
  int diamondPrice;  // diamonds
};
// Magnet, bomb, double speed and double score, by unlock rank.
const std::array<ShopPower, 4>& ShopPowers();

// The power-up shop panel ("Shop(Clone)"): each power for coins and diamonds together, from its rank.
class Shop : public engine::Component {
 public:
  std::vector<int> unlockpowerrank;
  std::vector<std::string> PowerName;  // the held count's entry without its "NEW_"
  std::vector<engine::Ref<engine::Object>> Lockimg;
  std::vector<int> price, Diamondprice;
  std::vector<engine::Ref<engine::Text>> pricetext, diamondtext, purchasedpowertext;
  const engine::Template* insufficentcoin = nullptr;
  engine::Ref<engine::Text> Noofcoin, Noofdiamond;
  engine::Ref<engine::Object> Hand;  // a pointer the scene may place; the shop leaves it alone

  // The buy button of power i.
  void Puchaseclick(int i);
  void Play();
  void Back();
  void UnlockPower();
  void SetPrice();
  void SetPurchasecount();

  void OnCreate() override;

 private:
  void ShowBalances();
};

const engine::Template& ShopTemplate();

}  // namespace home
