/*
 * Keeps item widgets in step with the item table and the player's owned records. Giving a widget
 * an item stores it and runs the virtual refresh, so a derived widget adds its count or colour to
 * the shared icon, price, description and name. While enabled, widgets also listen for asset and
 * language messages and refresh themselves. The inventory and the list adapter drive groups of
 * these widgets and hold no item state of their own beyond references and the item list.
 */
#include "ricochet/screens/item_widgets.h"

#include <array>
#include <utility>

#include "engine/animation/tweens.h"
#include "engine/scene/object.h"
#include "engine/support/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/tables/text_table.h"
#include "framework/ui/ui_manag.h"
#include "hub_services/look/number.h"
#include "ricochet/data/event_messenger.h"
#include "ricochet/data/player_manager.h"
#include "ricochet/data/tables.h"

namespace Ricochet {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* live = text.Get()) live->SetText(value);
}
std::string Times(std::int32_t count) {
  return engine::Format("x {0:n0}", count);
}
}  // namespace

std::size_t SpriteInsert::IndexOf(std::string_view itemId) {
  // Known ids start at 1, which leaves slot 0 of allSprite as the picture of an unknown id.
  // "IT00100500" gives 3 and so allSprite[3]; the order of allSprite must follow this table.
  static constexpr std::array<std::pair<std::string_view, std::size_t>, 7> kIndex{
      std::pair{"IT00100100", 1}, std::pair{"IT00100600", 2}, std::pair{"IT00100500", 3}, std::pair{"IT00100800", 4},
      std::pair{"IT00100400", 5}, std::pair{"IT00100300", 6}, std::pair{"IT00100700", 7}};
  for (const auto& [id, index] : kIndex)
    if (id == itemId) return index;
  return 0;
}

const engine::Sprite* SpriteInsert::SpriteOf(std::string_view itemId) const {
  std::size_t index = IndexOf(itemId);
  // A short picture list gives null rather than a read past its end: with four pictures, index 5
  // has none.
  return index < allSprite.size() ? allSprite[index] : nullptr;
}

void SpriteInsert::OnCreate() {
  if (!s_instance) s_instance = *this;
}

void ItemInfo::OnStart() {
  // An item handed over before the start wins over m_itemId, which is only looked up while Item is
  // still null.
  if (!m_itemId.empty() && !Item) {
    if (auto* items = Data::GetTable<Data::ItemTable>()) SetItem(items->FindShared(m_itemId));
  }
}

void ItemInfo::OnEnable() {
  // UpdataData is virtual, so the asset message reaches the derived refresh, counts included.
  m_hearing.Join({{Message::UpdateAssets, Ricochet::Bind(*this, &ItemInfo::UpdataData)},
                  {Message::LanguageChanged, Ricochet::Bind(*this, &ItemInfo::OnUpdateText)}});
}

void ItemInfo::OnDisable() {
  m_hearing.Leave();
}

void ItemInfo::SetItem(std::shared_ptr<const Data::Item> item) {
  Item = std::move(item);
  UpdataData();
}

void ItemInfo::UpdataData() {
  // Without an item the labels and the icon keep what they last showed.
  if (!Item) return;
  if (engine::Image* icon = m_iconImage.Get()) {
    const SpriteInsert* pictures = SpriteInsert::Instance();
    // An item without a picture leaves the icon's present sprite in place.
    if (const engine::Sprite* sprite = pictures ? pictures->SpriteOf(Item->m_id) : nullptr) icon->SetSprite(sprite);
  }
  SetText(m_priceText, engine::Format("{0:n0}", Item->m_price));
  SetText(m_descText, Item->Desc());
  OnUpdateText();
}

void ItemInfo::OnUpdateText() {
  if (Item) SetText(m_nameText, Item->Name());
}

void ItemInfo::Punch() {
  if (engine::Image* icon = m_iconImage.Get())
    engine::TweenPunchScale(icon->GetObject(),
                            {.punch = {0.35f, 0.35f}, .seconds = 0.5f, .vibrato = 10, .elasticity = 1});
}

void ItemInstanceInfo::SetItem(std::string_view itemId) {
  auto* items = Data::GetTable<Data::ItemTable>();
  // The conditional yields a shared pointer in both branches, so this calls the inherited SetItem
  // and not itself. Without a table the item becomes null, and Instance() then falls back to
  // m_itemId.
  SetItem(items ? items->FindShared(itemId) : nullptr);
}

Player::Item* ItemInstanceInfo::Instance() const {
  if (!PlayerManager::Record()) return nullptr;
  // The shown item decides; m_itemId serves until there is one, so a count can be read before
  // SetItem.
  std::string_view id = Item ? std::string_view(Item->m_id) : std::string_view(m_itemId);
  return id.empty() ? nullptr : PlayerManager::FindItemWithReference(id);
}

std::int32_t ItemInstanceInfo::Count() const {
  const Player::Item* owned = Instance();
  return owned ? owned->m_count : 0;
}

bool ItemInstanceInfo::Consume() {
  if (PlayerManager::Record()) PlayerManager::Save();
  UpdataData();
  return true;
}

void ItemInstanceInfo::UpdataData() {
  // The owned record is looked up at every refresh, so a purchase or a reward shows at once.
  std::int32_t count = Count();
  // With both labels, only one shows at a time: owning 3 shows "x 3" and hides the price, owning 0
  // shows the price instead. A widget with a count label alone shows "x 0".
  if (m_countText && m_priceText) {
    m_countText->GetObject().SetActive(count > 0);
    m_priceText->GetObject().SetActive(count <= 0);
    if (count > 0) SetText(m_countText, Times(count));
  } else if (m_countText) {
    SetText(m_countText, Times(count));
  }
  ItemInfo::UpdataData();
}

void ItemRequiredInfo::SetItem(std::shared_ptr<const Data::Item> item, std::int32_t requiredCount) {
  // The count is stored first because the base SetItem refreshes at once, and that refresh
  // compares against it.
  m_requiredCount = requiredCount;
  ItemInfo::SetItem(std::move(item));
}

Player::Item* ItemRequiredInfo::Instance() const {
  return Item && PlayerManager::Record() ? PlayerManager::FindItemWithReference(Item->m_id) : nullptr;
}

void ItemRequiredInfo::UpdataData() {
  ItemInfo::UpdataData();
  if (engine::Text* text = m_countText.Get()) {
    const Player::Item* owned = Instance();
    std::int32_t count = owned ? owned->m_count : 0;
    text->SetText(Times(m_requiredCount));
    // Owning exactly the required count is enough. With 2 owned of 3 required, the label reads "x
    // 3" in m_notEnoughColor.
    text->SetColor(count < m_requiredCount ? m_notEnoughColor : m_enoughColor);
  }
}

void Inventory::OnCreate() {
  // A list filled beforehand is kept; the group is searched only when the list is empty.
  if (m_itemInstanceInfos.empty() && m_itemGroup)
    for (ItemInstanceInfo* info : m_itemGroup->GetAllInChildren<ItemInstanceInfo>(true))
      m_itemInstanceInfos.emplace_back(*info);
}

void Inventory::OnEnable() {
  m_hearing.Join({{Message::UpdateAssets, Ricochet::Bind(*this, &Inventory::Refresh)}});
  // Messages sent while the inventory was disabled were not heard, so enabling starts with a full
  // refresh.
  Refresh();
}

void Inventory::OnDisable() {
  m_hearing.Leave();
}

void Inventory::Refresh() {
  if (engine::Text* coins = m_gamePointsText.Get())
    coins->SetText(hub_services::look::Number(PlayerManager::GamePoints()));
  for (auto& info : m_itemInstanceInfos)
    if (ItemInstanceInfo* live = info.Get()) live->UpdataData();
}

void Inventory::OnHelp() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("ItemGuide");
}

void Inventory::OnShop() {
  if (QIB::UI::UiManag::IsValidInstance()) QIB::UI::UiManag::Instance()->Open("Shop");
}

void ItemInfoListAdapter::OnStart() {
  Refresh();
}

void ItemInfoListAdapter::Refresh() {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    ItemInstanceInfo* info = m_rows[i].m_itemInfo.Get();
    if (!info) continue;
    // With five rows and three items, rows 0 to 2 are shown and filled while rows 3 and 4 are
    // hidden. The number of rows stays fixed, so at most m_rows.size() items appear.
    info->GetObject().SetActive(i < Data.size());
    if (i < Data.size()) info->SetItem(Data[i]);
  }
}

}  // namespace Ricochet
