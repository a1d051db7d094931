/*
 * Makes, fills, indexes and registers a table for each asset that has a maker, and finds it again
 * by its exact type.
 */
#include "framework/tables/table_manager.h"

#include "engine/resources/resources.h"
#include "engine/scene/engine.h"

namespace QIB::Table {

void TableManager::Initialize(std::function<void(bool)> /*done*/) {
  if (m_initialized) return;
  for (const TableAsset& asset : m_tables) {
    if (!asset.make) continue;
    std::unique_ptr<Table> table = asset.make();
    std::string text = asset.text;
    if (text.empty() && !asset.path.empty()) {
      if (auto file = GetEngine().GetResources().ReadText(asset.path)) text = std::move(*file);
    }
    // Load comes first because Initialize indexes just the rows already there. Rows that loaded
    // well are kept even when others had faults.
    table->Load(text, asset.path.empty() ? table->TypeName() : asset.path);
    table->Initialize();
    Table& registered = *table;
    // A second table of the same type replaces the first.
    m_tableDict[typeid(registered)] = std::move(table);
  }
  m_initialized = true;
}

Table* TableManager::GetInstance(std::type_index type) const {
  auto found = m_tableDict.find(type);
  return found == m_tableDict.end() ? nullptr : found->second.get();
}

}  // namespace QIB::Table
