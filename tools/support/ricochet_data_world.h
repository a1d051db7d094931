#pragma once
// The Ricochet data layer on its own, for the tools that drive the player manager without a scene: an
// engine with a memory store, a manual clock stopped at the date given and a seeded random source, bound as the
// framework's context, with the item, ship and achievement tables read from the texts given.
#include <cstdint>
#include <optional>
#include <stdexcept>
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
  DataWorld(const TableTexts& tables, const engine::CivilTime& now, std::uint64_t seed)
      : MemoryServices(TicksOf(now), seed) {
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

 private:
  // A tool's date is fixed in its code: one that is no date is a mistake to stop at, not an input to survive.
  static engine::Ticks TicksOf(const engine::CivilTime& time) {
    const std::optional<engine::Ticks> ticks = engine::ToTicks(time);
    if (!ticks) throw std::logic_error("a tool's start date is no date");
    return *ticks;
  }
};

}  // namespace Ricochet::tools
