#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "framework/tables/table.h"
#include "framework/tables/table_manager.h"
#include "ricochet/data/rows.h"

namespace Ricochet::Data {

class ItemTable : public QIB::Table::TableOf<Item> {};
class DailyRewardTable : public QIB::Table::TableOf<DailyReward> {};

class SkillTable : public QIB::Table::TableOf<Skill> {
 public:
  // A pooled instance of the skill's template under "Skills/"; null for an unknown id or template.
  engine::Object* Instantiate(std::string_view skillId) const;
};

class ShipTable : public QIB::Table::TableOf<Ship> {
 public:
  static ShipTable* Instance() { return s_instance; }
  ~ShipTable() override;
  void Initialize() override;
  // The row of a type and grade; null for an unknown type or a grade it lacks.
  const Ship* Find(std::string_view typeId, std::int32_t grade) const;
  using TableOf::Find;
  // The grade-1 row of every type, by display order.
  const std::vector<const Ship*>& DefaultList() const { return m_defaultList; }
  // A pooled instance of the ship's template under "Ships/"; the template comes from this table's row of
  // that id, never from a stored copy. Null when there is no such row or template.
  engine::Object* Instantiate(const Ship& ship) const;

 private:
  static inline ShipTable* s_instance = nullptr;
  std::map<std::string, ShipGroup, std::less<>> m_groups;
  std::vector<const Ship*> m_defaultList;
};

class AchievementTable : public QIB::Table::TableOf<Achievement> {
 public:
  void Initialize() override;
  // The rows of a category, in table order.
  std::vector<const Achievement*> GetList(AchievementCategory category) const;
  std::vector<const Achievement*> GetList(AchievementCondition condition, AchievementCategory category) const;
  // The day's missions: up to count optional ones from distinct groups, then one of every compulsory group.
  std::vector<const Achievement*> GenerateDailyAchievements(int count) const;
  std::vector<const Achievement*> GeneratWeeklyAchievements(int count) const;

 private:
  using Groups = std::map<std::int32_t, std::vector<const Achievement*>>;
  static std::vector<const Achievement*> Generate(const Groups& optional, const Groups& compulsory, int count);
  Groups m_dailyOptional, m_dailyCompulsory, m_weeklyOptional, m_weeklyCompulsory;
};

class EpisodeTable : public QIB::Table::TableOf<Episode> {
 public:
  void Initialize() override;
  const Episode* GetNext(const Episode& episode) const { return Row(episode.m_index + 1); }
  const Episode* GetPrev(const Episode& episode) const { return Row(episode.m_index - 1); }
};

// The live table manager's table of type T, or null.
template <class T>
T* GetTable() {
  return QIB::Table::TableManager::Get<T>();
}

}  // namespace Ricochet::Data
