/*
 * Builds lookups on top of the loaded rows: ships by type and grade, missions by group and
 * episodes in order, and makes pooled objects from skill and ship rows. The base Initialize has to
 * run before FindRow is used, but after the sort for episodes. The lookups and returned lists hold
 * plain pointers to rows owned by m_tables, so they are valid only while the table keeps those
 * rows.
 */
#include "ricochet/data/tables.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "framework/core/context.h"
#include "framework/core/fault.h"
#include "framework/core/template_library.h"
#include "framework/pool/object_pool_manager.h"

namespace Ricochet::Data {
namespace {

// Without an engine or a random source the result is 0, so a draw takes the first entry. Callers
// index with the result, so count must be at least 1.
int RandomBelow(int count) {
  engine::Engine* engine = QIB::Sys::Context::Engine();
  if (!engine || !engine->GetServices().random) return 0;
  return engine->GetRandom().Range(0, count);
}

}  // namespace

engine::Object* SkillTable::Instantiate(std::string_view skillId) const {
  const Skill* skill = FindRow(skillId);
  if (!skill) return nullptr;
  return QIB::ObjectPoolManager::InstantiateWithPool(QIB::TemplateLibrary::Find("Skills/" + skill->m_template));
}

ShipTable::~ShipTable() {
  // Another table may have become the instance since, and that one must stay registered.
  if (s_instance == this) s_instance = nullptr;
}

void ShipTable::Initialize() {
  TableOf::Initialize();
  m_groups.clear();
  for (const auto& row : m_tables) {
    if (FindRow(row->m_id) != row.get()) continue;  // a duplicate id, already reported
    ShipGroup& group = m_groups[row->m_type];
    group.m_groupId = row->m_type;
    // The first row of a grade stays in the map and a later one is only reported, so Find keeps
    // giving the first.
    if (!group.m_ships.emplace(row->m_upgrade, row.get()).second)
      QIB::ReportContentFault("Ship " + row->m_type + " has two rows of grade " + std::to_string(row->m_upgrade));
  }
  m_defaultList.clear();
  // A type with no grade 1 row is left out of this list, though Find still reaches its other
  // grades.
  for (const auto& [type, group] : m_groups)
    if (const Ship* first = group.Default()) m_defaultList.push_back(first);
  // The map yields types in id order, and the stable sort keeps that order among ships of equal
  // m_alignment.
  std::stable_sort(m_defaultList.begin(), m_defaultList.end(),
                   [](const Ship* a, const Ship* b) { return a->m_alignment < b->m_alignment; });
  s_instance = this;
}

const Ship* ShipTable::Find(std::string_view typeId, std::int32_t grade) const {
  auto group = m_groups.find(typeId);
  if (group == m_groups.end()) return nullptr;
  auto ship = group->second.m_ships.find(grade);
  return ship == group->second.m_ships.end() ? nullptr : ship->second;
}

engine::Object* ShipTable::Instantiate(const Ship& ship) const {
  const Ship* row = FindRow(ship.m_id);
  if (!row) return nullptr;
  return QIB::ObjectPoolManager::InstantiateWithPool(QIB::TemplateLibrary::Find("Ships/" + row->m_templateName));
}

void AchievementTable::Initialize() {
  TableOf::Initialize();
  for (const auto& row : m_tables) {
    if (FindRow(row->m_id) != row.get()) continue;
    // An unknown category or condition would silently never count; the content must be mended.
    if (!QIB::Table::TryEnumParse<AchievementCategory>(row->m_category))
      QIB::ReportContentFault("Achievement " + row->m_id + ": unknown category \"" + row->m_category + "\"");
    if (!QIB::Table::TryEnumParse<AchievementCondition>(row->m_condition))
      QIB::ReportContentFault("Achievement " + row->m_id + ": unknown condition \"" + row->m_condition + "\"");
    if (row->m_group == 0) continue;
    // The sign picks the map and the number stays the key: a daily row of group 2 goes under 2 in
    // m_dailyOptional, one of group -1 under -1 in m_dailyCompulsory. Update must have set
    // Category by now.
    if (row->Category == AchievementCategory::Daily)
      (row->m_group > 0 ? m_dailyOptional : m_dailyCompulsory)[row->m_group].push_back(row.get());
    else if (row->Category == AchievementCategory::Weekly)
      (row->m_group > 0 ? m_weeklyOptional : m_weeklyCompulsory)[row->m_group].push_back(row.get());
  }
}

std::vector<const Achievement*> AchievementTable::GetList(AchievementCategory category) const {
  std::vector<const Achievement*> list;
  for (const auto& row : m_tables)
    if (row->Category == category && FindRow(row->m_id) == row.get()) list.push_back(row.get());
  return list;
}

std::vector<const Achievement*> AchievementTable::GetList(AchievementCondition condition,
                                                          AchievementCategory category) const {
  std::vector<const Achievement*> list;
  for (const Achievement* row : GetList(category))
    if (row->Condition == condition) list.push_back(row);
  return list;
}

// A drawn optional group leaves the list, so no group gives two missions. Only this part is
// limited by count: with count 3, five optional groups and one compulsory group give 3 + 1 = 4
// rows, and two optional groups give 2 + 1 = 3.
std::vector<const Achievement*> AchievementTable::Generate(const Groups& optional, const Groups& compulsory,
                                                           int count) {
  std::vector<const std::vector<const Achievement*>*> left;
  for (const auto& [group, rows] : optional)
    if (!rows.empty()) left.push_back(&rows);
  std::vector<const Achievement*> chosen;
  while (static_cast<int>(chosen.size()) < count && !left.empty()) {
    size_t pick = static_cast<size_t>(RandomBelow(static_cast<int>(left.size())));
    const auto& rows = *left[pick];
    chosen.push_back(rows[static_cast<size_t>(RandomBelow(static_cast<int>(rows.size())))]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  for (const auto& [group, rows] : compulsory)
    if (!rows.empty()) chosen.push_back(rows[static_cast<size_t>(RandomBelow(static_cast<int>(rows.size())))]);
  return chosen;
}

std::vector<const Achievement*> AchievementTable::GenerateDailyAchievements(int count) const {
  return Generate(m_dailyOptional, m_dailyCompulsory, count);
}

std::vector<const Achievement*> AchievementTable::GeneratWeeklyAchievements(int count) const {
  return Generate(m_weeklyOptional, m_weeklyCompulsory, count);
}

// Sorting first lets the base set-up see the rows in m_index order; rows with equal indexes keep
// the order they had.
void EpisodeTable::Initialize() {
  std::stable_sort(m_tables.begin(), m_tables.end(),
                   [](const auto& a, const auto& b) { return a->m_index < b->m_index; });
  TableOf::Initialize();
}

}  // namespace Ricochet::Data
