#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/columns.h"
#include "framework/tables/element.h"

namespace QIB::Table {

// A table of rows keyed by text id, read from a tab-separated data file and indexed once when initialised.
class Table {
 public:
  virtual ~Table() = default;
  virtual int Count() const = 0;
  // Indexes the rows; the first row of an id wins and a later one is logged and never found.
  virtual void Initialize();
  // Logs as Initialize does; nothing calls it.
  virtual void Uninitialize();
  virtual std::unique_ptr<Element> CreateElement() const = 0;
  // The row at a position, or null outside 0..Count()-1.
  virtual Element* IndexOf(int index) const = 0;
  virtual void AddElement() = 0;
  virtual void Delete(Element* row) = 0;
  // The row of an id, or null.
  virtual Element* Find(std::string_view id) const = 0;
  // The columns the data file may hold, besides m_id.
  virtual std::vector<Column> Columns() const = 0;
  // The table's dotted type name, as the log writes it.
  virtual std::string TypeName() const;

  // Reads rows from a data file's text; each fault is logged and counted with source:line, and its row
  // skipped. False when any fault was found.
  bool Load(std::string_view text, std::string_view source);
  // Appends a row read from name/value cells; used by Load and by tests.
  virtual void Append(std::unique_ptr<Element> row) = 0;
};

// A table of rows of type T.
template <class T>
class TableOf : public Table {
 public:
  int Count() const override { return static_cast<int>(m_tables.size()); }
  void Initialize() override {
    Table::Initialize();
    for (auto& row : m_tables)
      IndexRow(row);
  }
  std::unique_ptr<Element> CreateElement() const override { return std::make_unique<T>(); }
  Element* IndexOf(int index) const override { return Row(index); }
  // The typed row at a position, or null.
  T* Row(int index) const {
    return index >= 0 && index < Count() ? m_tables[static_cast<size_t>(index)].get() : nullptr;
  }
  void AddElement() override { m_tables.push_back(std::make_shared<T>()); }
  void Delete(Element* row) override {
    std::erase_if(m_tables, [row](const std::shared_ptr<T>& entry) { return entry.get() == row; });
  }
  Element* Find(std::string_view id) const override { return FindRow(id); }
  // The typed row of an id; null for an empty or unknown id.
  T* FindRow(std::string_view id) const {
    if (id.empty()) return nullptr;
    auto found = m_dictionary.find(id);
    return found == m_dictionary.end() ? nullptr : found->second.get();
  }
  // The same row, held: a record that refers to it keeps it even past the table's end.
  std::shared_ptr<T> FindShared(std::string_view id) const {
    if (id.empty()) return nullptr;
    auto found = m_dictionary.find(id);
    return found == m_dictionary.end() ? nullptr : found->second;
  }
  std::vector<Column> Columns() const override { return T::Columns(); }
  void Append(std::unique_ptr<Element> row) override {
    m_tables.push_back(std::shared_ptr<T>(static_cast<T*>(row.release())));
  }
  const std::vector<std::shared_ptr<T>>& Rows() const { return m_tables; }

 protected:
  std::vector<std::shared_ptr<T>> m_tables;
  std::map<std::string, std::shared_ptr<T>, std::less<>> m_dictionary;

 private:
  void IndexRow(const std::shared_ptr<T>& row);
};

namespace detail {
void ReportDuplicateKey(const std::string& id);
}

template <class T>
void TableOf<T>::IndexRow(const std::shared_ptr<T>& row) {
  if (m_dictionary.count(row->m_id)) {
    detail::ReportDuplicateKey(row->m_id);
    return;
  }
  m_dictionary.emplace(row->m_id, row);
  row->Update();
}

}  // namespace QIB::Table
