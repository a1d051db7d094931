/*
 * Turns content rows, filled as plain columns, into values the game can use. The Columns functions
 * tie column names to members, and the Update functions then derive enums and rewards from the raw
 * text, so derived members mean nothing before Update has run. Rows keep text tags and sprite
 * names, and the accessors look these up in shared tables at each call. A ship finds its next
 * grade through the live ship table, which has to be initialised by then.
 */
#include "ricochet/data/rows.h"

#include "engine/support/format.h"
#include "framework/tables/icon_table.h"
#include "framework/tables/text_table.h"
#include "ricochet/data/tables.h"

namespace Ricochet::Data {
namespace {

using QIB::Table::Col;
using QIB::Table::EnumParse;
using QIB::Table::IconTable;
using QIB::Table::TextTable;

// Gives null when there is no icon table, so a row can be asked for its picture at any time, but
// callers must accept a null sprite.
const engine::Sprite* IconOf(std::string_view name, IconTable::Category category) {
  IconTable* icons = IconTable::IsValidInstance() ? IconTable::Instance() : nullptr;
  return icons ? icons->GetIcon(name, category) : nullptr;
}

}  // namespace

// Has to run again whenever m_category or m_type changes; Unknown is the fallback for text that
// names no enumerator.
void Item::Update() {
  Category = EnumParse(m_category, ItemCategory::Unknown);
  Type = EnumParse(m_type, ItemType::Unknown);
}
const engine::Sprite* Item::Icon() const {
  return IconOf(m_icon, IconTable::Category::Icon);
}
std::string Item::Name() const {
  return TextTable::Localize(m_nameTag);
}
std::string Item::Desc() const {
  return TextTable::Localize(m_descTag);
}
// Category and Type are absent because Update derives them. A new raw member needs an entry here
// to be bound to a column.
std::vector<QIB::Table::Column> Item::Columns() {
  return {Col("m_category", &Item::m_category), Col("m_type", &Item::m_type),       Col("m_icon", &Item::m_icon),
          Col("m_nameTag", &Item::m_nameTag),   Col("m_descTag", &Item::m_descTag), Col("m_price", &Item::m_price)};
}

void Ship::Update() {
  Category = EnumParse(m_category, ShipCategory::Unknown);
}
std::string Ship::Name() const {
  return TextTable::Localize(m_nameTag);
}
std::string Ship::SkillName() const {
  return TextTable::Localize(m_skillNameTag);
}
std::string Ship::Desc() const {
  return TextTable::Localize(m_descTag);
}
const engine::Sprite* Ship::Sprite() const {
  return IconOf(m_spriteName, IconTable::Category::Ship);
}
// Grade 4 asks the table for grade 5, while grade 5 stops at the first test, so a row of grade 6
// would not be reached from here. A gap also gives null: with rows 1 and 3 only, grade 1 has no
// next grade.
const Ship* Ship::GetNextGrade() const {
  if (m_upgrade >= MAX_UPGRADE || !ShipTable::Instance()) return nullptr;
  return ShipTable::Instance()->Find(m_type, m_upgrade + 1);
}
std::vector<QIB::Table::Column> Ship::Columns() {
  return {Col("m_type", &Ship::m_type),
          Col("m_category", &Ship::m_category),
          Col("m_alignment", &Ship::m_alignment),
          Col("m_open", &Ship::m_open),
          Col("m_nameTag", &Ship::m_nameTag),
          Col("m_skillNameTag", &Ship::m_skillNameTag),
          Col("m_descTag", &Ship::m_descTag),
          Col("m_templateName", &Ship::m_templateName),
          Col("m_spriteName", &Ship::m_spriteName),
          Col("m_ability", &Ship::m_ability),
          Col("m_upgrade", &Ship::m_upgrade),
          Col("m_requiredItem", &Ship::m_requiredItem),
          Col("m_requiredCount", &Ship::m_requiredCount)};
}

std::string Skill::Name() const {
  return TextTable::Localize(m_nameTag);
}
std::string Skill::Desc() const {
  return TextTable::Localize(m_descTag);
}
std::vector<QIB::Table::Column> Skill::Columns() {
  return {Col("m_icon", &Skill::m_icon),
          Col("m_nameTag", &Skill::m_nameTag),
          Col("m_descTag", &Skill::m_descTag),
          Col("m_template", &Skill::m_template),
          Col("m_power", &Skill::m_power),
          Col("m_requiredItem", &Skill::m_requiredItem),
          Col("m_requiredCount", &Skill::m_requiredCount),
          Col("m_requiredPoint", &Skill::m_requiredPoint)};
}

void Achievement::Update() {
  // No fallback for these two: an unknown name is an authoring fault, reported by the table's load check.
  Category = QIB::Table::TryEnumParse<AchievementCategory>(m_category).value_or(AchievementCategory::Unknown);
  Condition = QIB::Table::TryEnumParse<AchievementCondition>(m_condition).value_or(AchievementCondition::_UNKNOWN);
  // An empty reward type leaves the optional as it was, which on a fresh row means no reward, so
  // readers must test it first.
  if (!m_rewardType.empty()) Reward = Data::Reward(std::string_view(m_rewardType), m_rewardValue, m_rewardCount);
  Parameter = {m_param1, m_param2, m_param3};
}
std::string Achievement::Name() const {
  std::string text = TextTable::Localize(m_nameTag);
  // The search leaves out the closing brace, so a placeholder with a format suffix counts too.
  // With a goal of 30, "Break {0} bricks" becomes "Break 30 bricks"; text without a placeholder
  // never goes through Format.
  if (text.find("{0") != std::string::npos) return engine::Format(text, m_goal);
  return text;
}
std::string Achievement::Description() const {
  return TextTable::Localize(m_descTag);
}
std::vector<QIB::Table::Column> Achievement::Columns() {
  using A = Achievement;
  return {Col("m_category", &A::m_category),
          Col("m_order", &A::m_order),
          Col("m_group", &A::m_group),
          Col("m_nameTag", &A::m_nameTag),
          Col("m_descTag", &A::m_descTag),
          Col("m_icon", &A::m_icon),
          Col("m_required", &A::m_required),
          Col("m_goal", &A::m_goal),
          Col("m_rewardType", &A::m_rewardType),
          Col("m_rewardValue", &A::m_rewardValue),
          Col("m_rewardCount", &A::m_rewardCount),
          Col("m_condition", &A::m_condition),
          Col("m_param1", &A::m_param1),
          Col("m_param2", &A::m_param2),
          Col("m_param3", &A::m_param3),
          Col("m_googleId", &A::m_googleId),
          Col("m_iosId", &A::m_iosId)};
}

// Unlike an achievement, a day builds its reward even from an empty type, because Reward is not
// optional here.
void DailyReward::Update() {
  Reward = Data::Reward(std::string_view(m_rewardType), m_rewardValue, m_rewardCount);
}
std::vector<QIB::Table::Column> DailyReward::Columns() {
  return {Col("m_day", &DailyReward::m_day), Col("m_rewardType", &DailyReward::m_rewardType),
          Col("m_rewardValue", &DailyReward::m_rewardValue), Col("m_rewardCount", &DailyReward::m_rewardCount)};
}

std::string Episode::Name() const {
  return TextTable::Localize(m_nameTag);
}
std::string Episode::Desc() const {
  return TextTable::Localize(m_descTag);
}
const engine::Sprite* Episode::Icon() const {
  return IconOf(m_icon, IconTable::Category::Icon);
}
const engine::Sprite* Episode::Image() const {
  return IconOf(m_image, IconTable::Category::Icon);
}
// Groups count from 0 but are shown from 1, so group 0 gives the number 1.
std::string Episode::GroupName(std::int32_t group) {
  return TextTable::FormattedLocalize("planet_number", group + 1);
}
std::vector<QIB::Table::Column> Episode::Columns() {
  return {Col("m_index", &Episode::m_index),     Col("m_open", &Episode::m_open), Col("m_nameTag", &Episode::m_nameTag),
          Col("m_descTag", &Episode::m_descTag), Col("m_icon", &Episode::m_icon), Col("m_image", &Episode::m_image)};
}

}  // namespace Ricochet::Data
