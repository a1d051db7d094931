#pragma once
// The Ricochet data layer on its own, for the tools that drive the player manager without a scene: an
// engine with a memory store, a manual clock and a seeded random source, bound as the framework's context,
// with the item, ship and achievement tables read from the texts given.
#include <cstdint>
#include <string>

#include "engine/scene/engine.h"
#include "engine/scene/memory_services.h"
#include "engine/support/ticks.h"
#include "framework/core/context.h"
#include "framework/tables/table_manager.h"
#include "platform/preferences.h"
#include "ricochet/data/tables.h"

namespace Ricochet::tools {

struct TableTexts {
  std::string items, ships, achievements;
};

class DataWorld : private engine::MemoryServices {
 public:
  DataWorld(const TableTexts& tables, engine::Ticks now, std::uint64_t seed) : MemoryServices(now, seed) {
    QIB::Sys::Context::Bind(engine);
    auto& manager = engine.CreateObject("tables").Add<QIB::Table::TableManager>();
    using QIB::Table::TableAsset;
    manager.m_tables = {TableAsset::Of<Data::ItemTable>("items", tables.items),
                        TableAsset::Of<Data::ShipTable>("ships", tables.ships),
                        TableAsset::Of<Data::AchievementTable>("achievements", tables.achievements)};
    engine.FlushCreated();
    manager.Initialize();
  }
  DataWorld(const DataWorld&) = delete;
  DataWorld& operator=(const DataWorld&) = delete;
  ~DataWorld() { QIB::Sys::Context::Unbind(); }
  platform::PreferenceStore& Store() { return *store; }

  engine::Engine engine{MakeServices()};
};

}  // namespace Ricochet::tools
