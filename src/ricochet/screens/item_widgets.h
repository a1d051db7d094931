#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"
#include "ricochet/data/hearing.h"
#include "ricochet/data/player.h"
#include "ricochet/data/reward.h"
#include "ricochet/screens/reward_info.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Ricochet::Data {
class Item;
}

namespace Ricochet {

// The pictures of the items, by item id.
class SpriteInsert : public engine::Component {
 public:
  std::vector<const engine::Sprite*> allSprite;

  static SpriteInsert* Instance() { return s_instance.Get(); }
  // The index of an item's picture; 0 for an id it does not know.
  static std::size_t IndexOf(std::string_view itemId);
  // The picture of an item, or null without pictures.
  const engine::Sprite* SpriteOf(std::string_view itemId) const;

  void OnCreate() override;

 private:
  static inline engine::Ref<SpriteInsert> s_instance;
};

// One row of the item table: icon, name, price and description.
class ItemInfo : public engine::Component {
 public:
  std::string m_itemId;  // an item to show by itself
  engine::Ref<engine::Image> m_iconImage;
  engine::Ref<engine::Text> m_nameText, m_priceText, m_descText;
  std::shared_ptr<const Data::Item> Item;

  virtual void OnUpdateText();
  virtual void UpdataData();
  virtual void SetItem(std::shared_ptr<const Data::Item> item);
  // A pulse of the icon, as when an item arrives.
  void Punch();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Hearing m_hearing;
};

// An item with the player's owned count, looked up afresh at every refresh.
class ItemInstanceInfo : public ItemInfo {
 public:
  engine::Ref<engine::Text> m_countText;

  using ItemInfo::SetItem;
  void SetItem(std::string_view itemId);
  // The player's owned record of the item, or null.
  Player::Item* Instance() const;
  std::int32_t Count() const;
  // Keeps the record and refreshes; the owned count is not changed, since items are paid in coins.
  bool Consume();
  void UpdataData() override;
};

// An item with a required count, red while the player owns too few.
class ItemRequiredInfo : public ItemInfo {
 public:
  engine::Ref<engine::Text> m_countText;
  engine::Color m_enoughColor = engine::Color::White();
  engine::Color m_notEnoughColor{1, 0, 0, 1};
  std::int32_t m_requiredCount = 0;

  using ItemInfo::SetItem;
  void SetItem(std::shared_ptr<const Data::Item> item, std::int32_t requiredCount);
  Player::Item* Instance() const;
  void UpdataData() override;
};

// The owned items and the shared coins.
class Inventory : public engine::Component {
 public:
  engine::Ref<engine::Text> m_gamePointsText;
  engine::Ref<engine::Object> m_itemGroup;
  std::vector<engine::Ref<ItemInstanceInfo>> m_itemInstanceInfos;

  void OnHelp();
  void OnShop();
  void Refresh();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Hearing m_hearing;
};

// One row of an item list.
class ItemInfoViewsHolder {
 public:
  engine::Ref<ItemInstanceInfo> m_itemInfo;
};

// A list of item rows: each shown row's widget is given its item.
class ItemInfoListAdapter : public engine::Component {
 public:
  std::vector<std::shared_ptr<const Data::Item>> Data;
  std::vector<ItemInfoViewsHolder> m_rows;  // the rows laid out by the template

  // Shows the rows again for Data; rows beyond it are hidden.
  void Refresh();
  void OnStart() override;
};

}  // namespace Ricochet
