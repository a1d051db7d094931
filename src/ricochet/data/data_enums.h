/*
 * Declares the enumerations for rewards, items, ships and achievements, and gives each a
 * QIB::Table::EnumNames specialisation that pairs its enumerators with their spelled names. The
 * enumerators carry fixed integers, so moving a line changes nothing, while changing a number
 * changes what an already written integer means. The tables are compile-time constants with no
 * shared state. An enumerator and its table entry are two separate edits, and nothing here makes
 * the compiler check that they match.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "framework/tables/enum_parse.h"

namespace Ricochet::Data {

// Zero is Unknown, so a value-initialised RewardType names no reward until it is set.
enum class RewardType : std::int32_t { Unknown = 0, GamePoint = 1, StarPoint = 2, Item = 3 };
enum class ItemCategory : std::int32_t { Unknown = 0, Action = 1, Consume = 2 };
enum class ItemType : std::int32_t {
  Unknown = 0,
  Bomb = 1,
  AdditionalBall = 2,
  Reset = 3,
  Remove3Line = 4,
  Part = 5,
  LineBomb = 6,
  PowerBall = 7,
  ReflectBall = 8,
};
// Unknown is the last value here, not zero: a zero-initialised ShipCategory reads as Normal, so a
// field that may stay unset needs Unknown given explicitly.
enum class ShipCategory : std::int32_t { Normal = 0, Straight = 1, Guided = 2, Bombing = 3, Cross = 4, Unknown = 5 };

}  // namespace Ricochet::Data

namespace Ricochet {

// What an achievement or mission counts.
enum class AchievementCondition : std::int32_t {
  _UNKNOWN = 0,
  ASSET_COLLECT = 1,
  LEVEL_START = 2,
  LEVEL_CLEAR = 3,
  ACQUIRE = 4,
  UPGRADE = 5,
  DESTROY = 6,
  ITEM_USE = 7,
  COLLECT = 8,
  AD_VIEW = 9,
  SHARE = 10,
  ATTENDANCE = 11,
  DAILY_MISSION = 12,
  WEEKLY_MISSION = 13,
  DAILY_MISSION_CLEAR = 14,
  WEEKLY_MISSION_CLEAR = 15,
  // One past the last condition: the values run from 0 to 15 without a gap, so an array of _MAX
  // entries can be indexed by condition. A new condition takes 16 and moves _MAX to 17.
  _MAX = 16,
};
// Daily is 0 and Unknown is -1, so zero-initialising gives Daily, and a value has to be checked
// against Unknown before it serves as an index.
enum class AchievementCategory : std::int32_t { Unknown = -1, Daily = 0, Weekly = 1, Normal = 2, Platform = 3 };

}  // namespace Ricochet

// Stands at global scope because a template may be specialised only in a namespace that encloses
// it, which Ricochet::Data does not do for QIB::Table. It also has to be seen before the first use
// that would instantiate EnumNames for this type.
template <>
struct QIB::Table::EnumNames<Ricochet::Data::RewardType> {
  using E = Ricochet::Data::RewardType;
  static constexpr std::string_view typeName = "Ricochet.Data.RewardType";
  // std::pair decays each literal to const char*, so names of different lengths share one element
  // type and std::array can deduce its type and size.
  static constexpr std::array values{std::pair{"Unknown", E::Unknown}, std::pair{"GamePoint", E::GamePoint},
                                     std::pair{"StarPoint", E::StarPoint}, std::pair{"Item", E::Item}};
};
template <>
struct QIB::Table::EnumNames<Ricochet::Data::ItemCategory> {
  using E = Ricochet::Data::ItemCategory;
  static constexpr std::string_view typeName = "Ricochet.Data.ItemCategory";
  static constexpr std::array values{std::pair{"Unknown", E::Unknown}, std::pair{"Action", E::Action},
                                     std::pair{"Consume", E::Consume}};
};
template <>
struct QIB::Table::EnumNames<Ricochet::Data::ItemType> {
  using E = Ricochet::Data::ItemType;
  static constexpr std::string_view typeName = "Ricochet.Data.ItemType";
  static constexpr std::array values{std::pair{"Unknown", E::Unknown},
                                     std::pair{"Bomb", E::Bomb},
                                     std::pair{"AdditionalBall", E::AdditionalBall},
                                     std::pair{"Reset", E::Reset},
                                     std::pair{"Remove3Line", E::Remove3Line},
                                     std::pair{"Part", E::Part},
                                     std::pair{"LineBomb", E::LineBomb},
                                     std::pair{"PowerBall", E::PowerBall},
                                     std::pair{"ReflectBall", E::ReflectBall}};
};
template <>
struct QIB::Table::EnumNames<Ricochet::Data::ShipCategory> {
  using E = Ricochet::Data::ShipCategory;
  static constexpr std::string_view typeName = "Ricochet.Data.ShipCategory";
  static constexpr std::array values{std::pair{"Normal", E::Normal}, std::pair{"Straight", E::Straight},
                                     std::pair{"Guided", E::Guided}, std::pair{"Bombing", E::Bombing},
                                     std::pair{"Cross", E::Cross},   std::pair{"Unknown", E::Unknown}};
};
template <>
struct QIB::Table::EnumNames<Ricochet::AchievementCondition> {
  using E = Ricochet::AchievementCondition;
  static constexpr std::string_view typeName = "Ricochet.AchievementCondition";
  // _UNKNOWN and _MAX have entries too, so a walk over this array meets both markers along with
  // the real conditions.
  static constexpr std::array values{std::pair{"_UNKNOWN", E::_UNKNOWN},
                                     std::pair{"ASSET_COLLECT", E::ASSET_COLLECT},
                                     std::pair{"LEVEL_START", E::LEVEL_START},
                                     std::pair{"LEVEL_CLEAR", E::LEVEL_CLEAR},
                                     std::pair{"ACQUIRE", E::ACQUIRE},
                                     std::pair{"UPGRADE", E::UPGRADE},
                                     std::pair{"DESTROY", E::DESTROY},
                                     std::pair{"ITEM_USE", E::ITEM_USE},
                                     std::pair{"COLLECT", E::COLLECT},
                                     std::pair{"AD_VIEW", E::AD_VIEW},
                                     std::pair{"SHARE", E::SHARE},
                                     std::pair{"ATTENDANCE", E::ATTENDANCE},
                                     std::pair{"DAILY_MISSION", E::DAILY_MISSION},
                                     std::pair{"WEEKLY_MISSION", E::WEEKLY_MISSION},
                                     std::pair{"DAILY_MISSION_CLEAR", E::DAILY_MISSION_CLEAR},
                                     std::pair{"WEEKLY_MISSION_CLEAR", E::WEEKLY_MISSION_CLEAR},
                                     std::pair{"_MAX", E::_MAX}};
};
template <>
struct QIB::Table::EnumNames<Ricochet::AchievementCategory> {
  using E = Ricochet::AchievementCategory;
  static constexpr std::string_view typeName = "Ricochet.AchievementCategory";
  static constexpr std::array values{std::pair{"Unknown", E::Unknown}, std::pair{"Daily", E::Daily},
                                     std::pair{"Weekly", E::Weekly}, std::pair{"Normal", E::Normal},
                                     std::pair{"Platform", E::Platform}};
};
