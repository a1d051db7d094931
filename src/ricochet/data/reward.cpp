/*
 * Turns a reward's kind into a name, a description and a picture. Item rewards take all three from
 * the row that GetItem finds by m_value, while points and stars need no item row.
 */
#include "ricochet/data/reward.h"

#include "framework/tables/icon_table.h"
#include "ricochet/data/rows.h"
#include "ricochet/data/tables.h"

namespace Ricochet::Data {

Reward::Reward(std::string_view typeText, std::string value, std::int32_t count)
    : m_type(QIB::Table::EnumParse(typeText, RewardType::Unknown)), m_value(std::move(value)), m_count(count) {}

const Data::Item* Reward::GetItem() const {
  if (m_type != RewardType::Item) return nullptr;
  // Only a hit is kept: with no table or no matching row m_item stays null and the next call
  // searches again. After a hit m_value is not read again, so changing it later does not change
  // the row returned.
  if (!m_item) {
    if (auto* items = GetTable<ItemTable>()) m_item = items->FindShared(m_value);
  }
  return m_item.get();
}

std::string Reward::Name() const {
  if (m_type == RewardType::GamePoint || m_type == RewardType::StarPoint) return {};
  if (m_type == RewardType::Item) {
    const Data::Item* item = GetItem();
    // An item reward whose row is not found gives an empty name, not "Unknown".
    return item ? item->Name() : std::string();
  }
  return "Unknown";
}

std::string Reward::Desc() const {
  if (m_type == RewardType::GamePoint || m_type == RewardType::StarPoint) return {};
  if (m_type == RewardType::Item) {
    const Data::Item* item = GetItem();
    return item ? item->Desc() : std::string();
  }
  return "Unknown";
}

const engine::Sprite* Reward::Icon() const {
  using QIB::Table::IconTable;
  if (m_type == RewardType::GamePoint || m_type == RewardType::StarPoint) {
    // Instance is called only once IsValidInstance agrees, so points and stars can have a null
    // picture too.
    IconTable* icons = IconTable::IsValidInstance() ? IconTable::Instance() : nullptr;
    return icons
               ? icons->GetIcon(m_type == RewardType::GamePoint ? "GamePoint" : "StarPoint", IconTable::Category::Icon)
               : nullptr;
  }
  if (m_type == RewardType::Item) {
    const Data::Item* item = GetItem();
    return item ? item->Icon() : nullptr;
  }
  return nullptr;
}

}  // namespace Ricochet::Data
