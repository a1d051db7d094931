#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/tables/table.h"

namespace QIB::Table {

// A table as the scene names it: a data file under the asset folder (or its text, for tests) and the
// kind of table that reads it.
struct TableAsset {
  std::function<std::unique_ptr<Table>()> make;
  std::string path;  // "ricochet/tables/items.tsv"
  std::string text;  // used instead of the file when not empty
  template <class T>
  static TableAsset Of(std::string path, std::string text = {}) {
    return {[] { return std::make_unique<T>(); }, std::move(path), std::move(text)};
  }
};

// Reads every table once and hands out the working copies by table type. Survives scene loads.
class TableManager : public Generic::SystemBehaviour<TableManager> {
 public:
  std::vector<TableAsset> m_tables;

  // Reads, indexes and registers every table, once; later calls do nothing. The callback is ignored.
  void Initialize(std::function<void(bool)> done = {}) override;
  bool IsInitialized() const { return m_initialized; }
  // The working copy of table type T, or null.
  template <class T>
  T* GetInstance() const {
    return dynamic_cast<T*>(GetInstance(typeid(T)));
  }
  Table* GetInstance(std::type_index type) const;

  // The live manager's table of type T, or null (and a warning when there is no manager).
  template <class T>
  static T* Get() {
    TableManager* manager = IsValidInstance() ? Instance() : nullptr;
    return manager ? manager->GetInstance<T>() : nullptr;
  }

 private:
  std::map<std::type_index, std::unique_ptr<Table>> m_tableDict;
  bool m_initialized = false;
};

}  // namespace QIB::Table
