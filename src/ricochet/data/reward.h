#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "ricochet/data/data_enums.h"

namespace Ricochet::Data {

class Item;

// A reward as several rows and tuning values carry it: a kind, an item id for item rewards and a count.
class Reward {
 public:
  Reward() = default;
  Reward(RewardType type, std::string value, std::int32_t count)
      : m_type(type), m_value(std::move(value)), m_count(count) {}
  // The type text is parsed ignoring case; an unknown one is logged and gives Unknown.
  Reward(std::string_view typeText, std::string value, std::int32_t count);

  RewardType m_type = RewardType::Unknown;
  std::string m_value;
  std::int32_t m_count = 0;
  // The item row, looked up on first use and kept; stored with the reward.
  mutable std::shared_ptr<const Data::Item> m_item;

  // The item row of an item reward, or null.
  const Data::Item* GetItem() const;
  // Empty for coins and stars, the item's localised name for items, "Unknown" otherwise.
  std::string Name() const;
  std::string Desc() const;
  // The picture named after the kind for coins and stars, the item's for items; null otherwise.
  const engine::Sprite* Icon() const;
};

}  // namespace Ricochet::Data
