/*
 * Keeps the board of a round as rows of shared slots, and a process-wide registry of cell
 * templates. Rows are copied in from LevelData by the constructor or Append, SetEntity links slots
 * to live entities, and Clear empties them; the IsClear queries then read cell, durability and
 * entity together. Initialize has to run before FindCell can find a template, since the registry
 * starts empty.
 */
#include "ricochet/data/level.h"

#include <charconv>

#include "framework/core/log.h"
#include "framework/core/template_library.h"

namespace Marmote::MereJoy::Tessel {

using QIB::Log;

// A slot holds its row back when it has a cell and durability and either no live entity or a
// destroyable one. A missing entity counts as not clear, so a freshly copied row does not pass for
// clear before its entities are linked.
bool Level::Row::IsClear() const {
  for (const auto& slot : m_columns) {
    if (slot->m_cell <= 0 || slot->m_durability <= 0) continue;
    engine::Component* entity = slot->m_entity.Get();
    if (!entity) return false;
    auto* linked = dynamic_cast<const Ricochet::ISlotEntity*>(entity);
    if (linked && linked->IsDestroyableCell()) return false;
  }
  return true;
}

Level::Level(const LevelData& asset) {
  for (std::int32_t row = 0; row <= asset.GetTopRow(); ++row)
    CopyRow(asset[row]);
}

void Level::CopyRow(const LevelData::Row& source) {
  auto row = std::make_shared<Row>();
  row->m_columns.reserve(source.m_slots.size());
  for (const LevelData::Slot& slot : source.m_slots) {
    auto copy = std::make_shared<Slot>();
    // Covered slots, negative in the asset, become 0, so a cell counts once, at its anchor: a
    // two-wide cell stored as 12, -12 is copied as 12, 0.
    copy->m_cell = slot.m_type > 0 ? slot.m_type : 0;
    copy->m_durability = slot.m_durability;
    copy->m_param = slot.m_param;
    row->m_columns.push_back(std::move(copy));
  }
  m_rows.push_back(std::move(row));
}

// Starts at the lowest row with a cell, so blank rows under the asset's content leave no gap; the
// constructor keeps them.
void Level::Append(const LevelData& asset) {
  for (std::int32_t row = asset.GetBottomRow(); row <= asset.GetTopRow(); ++row)
    CopyRow(asset[row]);
}

Level::Row* Level::GetRow(std::int32_t row) const {
  if (row < 0 || row >= MaxRow()) return nullptr;
  return m_rows[static_cast<size_t>(row)].get();
}

std::shared_ptr<Level::Slot> Level::GetSlot(std::int32_t row, std::int32_t column) const {
  Row* line = GetRow(row);
  if (!line || column < 0 || column >= static_cast<std::int32_t>(line->m_columns.size())) return nullptr;
  return line->m_columns[static_cast<size_t>(column)];
}

void Level::SetEntity(std::int32_t row, std::int32_t column, engine::Component* entity) {
  if (auto slot = GetSlot(row, column)) slot->m_entity = engine::Ref<engine::Component>(entity);
}

// Takes the column first, the reverse of GetSlot and SetEntity.
void Level::Clear(std::int32_t column, std::int32_t row) {
  auto slot = GetSlot(row, column);
  if (!slot) return;
  slot->m_cell = 0;
  slot->m_durability = 0;
  slot->m_entity = nullptr;
}

void Level::Clear(std::int32_t row) {
  Row* line = GetRow(row);
  if (!line) return;
  for (std::int32_t column = 0; column < static_cast<std::int32_t>(line->m_columns.size()); ++column)
    Clear(column, row);
}

bool Level::IsClear(std::int32_t row) const {
  Row* line = GetRow(row);
  return !line || line->IsClear();
}

bool Level::IsClear() const {
  return GetLastRowIndex() < 0;
}

std::int32_t Level::GetLastRowIndex() const {
  // Rows below the scroll position are skipped, so what is left there does not keep IsClear() from
  // being true.
  for (std::int32_t row = std::max(m_scrollPos, 0); row < MaxRow(); ++row)
    if (!m_rows[static_cast<size_t>(row)]->IsClear()) return row;
  return -1;
}

void Level::Destroy() {
  // Slots are shared and can outlive the level, so their links are cut before the rows go.
  for (auto& row : m_rows)
    for (auto& slot : row->m_columns)
      slot->m_entity = nullptr;
  m_rows.clear();
}

std::map<std::int32_t, const engine::Template*>& Level::Registry() {
  static std::map<std::int32_t, const engine::Template*> registry;
  return registry;
}

void Level::Initialize() {
  Registry().clear();
  for (const auto& [path, recipe] : QIB::TemplateLibrary::FindAll("Cell")) {
    std::string_view name = path;
    std::int32_t id = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The number has to end the name or be followed by an underscore: "12" and "12_red" both give
    // 12, "12red" is skipped. The first template found for an id is kept.
    if (error != std::errc() || id <= 0 || (end != name.data() + name.size() && *end != '_')) continue;
    if (!Registry().emplace(id, recipe).second) Log::Error("Already registered cell - id: " + std::to_string(id));
  }
}

const engine::Template* Level::FindCell(std::int32_t id) {
  auto found = Registry().find(id);
  if (found == Registry().end()) {
    Log::Error("Could not find cell - id: " + std::to_string(id));
    return nullptr;
  }
  return found->second;
}

}  // namespace Marmote::MereJoy::Tessel
