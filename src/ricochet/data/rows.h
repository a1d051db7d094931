#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "framework/tables/table.h"
#include "ricochet/data/data_enums.h"
#include "ricochet/data/reward.h"

namespace Ricochet::Data {

// An item: a power used in play, or a ship part.
class Item : public QIB::Table::Element {
 public:
  std::string m_category, m_type, m_icon, m_nameTag, m_descTag;
  std::int32_t m_price = 0;  // coins, when the player owns none
  ItemCategory Category = ItemCategory::Unknown;
  ItemType Type = ItemType::Unknown;

  void Update() override;
  const engine::Sprite* Icon() const;
  std::string Name() const;
  std::string Desc() const;
  static std::vector<QIB::Table::Column> Columns();
};

constexpr std::int32_t MAX_UPGRADE = 5;

// One grade of one ship type.
class Ship : public QIB::Table::Element {
 public:
  std::string m_type;  // the ship type id, shared by all its grades
  std::string m_category;
  std::int32_t m_alignment = 0;
  bool m_open = false;
  std::string m_nameTag, m_skillNameTag, m_descTag, m_templateName, m_spriteName;
  float m_ability = 0;
  std::int32_t m_upgrade = 1;
  std::string m_requiredItem;
  std::int32_t m_requiredCount = 0;
  ShipCategory Category = ShipCategory::Unknown;

  void Update() override;
  std::string Name() const;
  std::string SkillName() const;
  std::string Desc() const;
  const engine::Sprite* Sprite() const;
  // The row of the same type one grade higher; null at grade 5 or above.
  const Ship* GetNextGrade() const;
  static std::vector<QIB::Table::Column> Columns();
};

// Every grade of one ship type.
struct ShipGroup {
  std::string m_groupId;
  std::map<std::int32_t, const Ship*> m_ships;
  const Ship* Default() const {
    auto found = m_ships.find(1);
    return found == m_ships.end() ? nullptr : found->second;
  }
};

class Skill : public QIB::Table::Element {
 public:
  std::string m_icon, m_nameTag, m_descTag, m_template;
  float m_power = 0;
  std::string m_requiredItem;
  std::int32_t m_requiredCount = 0, m_requiredPoint = 0;
  std::string Name() const;
  std::string Desc() const;
  static std::vector<QIB::Table::Column> Columns();
};

// A permanent achievement, or a daily or weekly mission.
class Achievement : public QIB::Table::Element {
 public:
  std::string m_category;
  std::int32_t m_order = 0;  // list order; 0 hides the row
  std::int32_t m_group = 0;  // > 0 optional mission group, < 0 compulsory, 0 none
  std::string m_nameTag, m_descTag, m_icon, m_required;
  std::int32_t m_goal = 0;
  std::string m_rewardType, m_rewardValue;
  std::int32_t m_rewardCount = 0;
  std::string m_condition, m_param1, m_param2, m_param3, m_googleId, m_iosId;
  AchievementCategory Category = AchievementCategory::Unknown;
  std::optional<Data::Reward> Reward;  // set when m_rewardType is not empty
  AchievementCondition Condition = AchievementCondition::_UNKNOWN;
  std::array<std::string, 3> Parameter;

  void Update() override;
  // The localised name, with the goal in place of "{0}" when it holds one.
  std::string Name() const;
  std::string Description() const;
  const std::string& PlatformId() const { return m_googleId; }
  static std::vector<QIB::Table::Column> Columns();
};

// The reward of one day of the attendance cycle.
class DailyReward : public QIB::Table::Element {
 public:
  std::int32_t m_day = 0;  // from 1
  std::string m_rewardType, m_rewardValue;
  std::int32_t m_rewardCount = 0;
  Data::Reward Reward;
  void Update() override;
  static std::vector<QIB::Table::Column> Columns();
};

class Episode : public QIB::Table::Element {
 public:
  std::int32_t m_index = 0;
  bool m_open = false;
  std::string m_nameTag, m_descTag, m_icon, m_image;
  std::string Name() const;
  std::string Desc() const;
  const engine::Sprite* Icon() const;
  const engine::Sprite* Image() const;
  // "planet_number" formatted with group + 1.
  static std::string GroupName(std::int32_t group);
  static std::vector<QIB::Table::Column> Columns();
};

}  // namespace Ricochet::Data
