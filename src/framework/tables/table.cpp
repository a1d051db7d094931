/*
 * Reads tab-separated text into table rows. Load matches the header's names to Columns(), then
 * makes a row with CreateElement for each data line, fills it through the ReadCell functions and
 * hands it to Append. It does not index anything: a row can be found by id only after Initialize
 * has run. A fault is reported and reading goes on, except when the header has no m_id.
 */
#include "framework/tables/table.h"

#include <charconv>
#include <cmath>

#include "engine/support/split.h"
#include "framework/core/fault.h"
#include "framework/core/log.h"
#include "framework/core/type_name.h"
#include "framework/tables/enum_parse.h"

namespace QIB::Table {
namespace {

// Cells may hold "\n", "\t" and "\\" for a line break, a tab and a backslash.
std::string Unescape(std::string_view cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    // A backslash at the very end of the cell is kept; before a character other than n or t it is
    // dropped and that character stays.
    if (cell[i] == '\\' && i + 1 < cell.size()) {
      char next = cell[++i];
      out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else {
      out += cell[i];
    }
  }
  return out;
}

}  // namespace

// Outer spaces are part of the text here, unlike in the other readers.
bool ReadCell(std::string_view text, std::string& out) {
  out = Unescape(text);
  return true;
}

bool ReadCell(std::string_view text, std::int32_t& out) {
  text = detail::Trim(text);
  if (text.empty()) {
    out = 0;
    return true;
  }
  if (text.front() == '+') text.remove_prefix(1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // Both tests are needed: "1.5" stops at the dot without an error, and 3000000000 is reported as
  // out of range.
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadCell(std::string_view text, float& out) {
  text = detail::Trim(text);
  if (text.empty()) {
    out = 0;
    return true;
  }
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // std::from_chars accepts "inf" and "nan", so the finite test is what refuses them.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

bool ReadCell(std::string_view text, bool& out) {
  text = detail::Trim(text);
  if (text.empty() || text == "0" || detail::EqualsIgnoreCase(text, "false")) {
    out = false;
    return true;
  }
  if (text == "1" || detail::EqualsIgnoreCase(text, "true")) {
    out = true;
    return true;
  }
  return false;
}

std::string Table::TypeName() const {
  // Table has virtual methods, so typeid of the object names the derived table, not Table.
  return DottedTypeName(typeid(*this));
}

void Table::Initialize() {
  Log::Info("Initialize table - " + TypeName());
}

void Table::Uninitialize() {
  Log::Info("Initialize table - " + TypeName());
}

bool Table::Load(std::string_view text, std::string_view source) {
  std::vector<Column> columns = Columns();
  // The pointers lead into columns, which must not change while rows are read.
  std::vector<const Column*> order;  // per file column; null for m_id
  int idColumn = -1;
  bool haveHeader = false, clean = true;
  auto fault = [&](int line, const std::string& what) {
    ReportContentFault(std::string(source) + ":" + std::to_string(line) + ": " + what);
    clean = false;
  };
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    // Blank and comment lines are counted too, so a reported line number is the one in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (detail::Trim(line).empty() || line.front() == '#') continue;
    std::vector<std::string_view> cells = engine::Split(line, '\t');
    if (!haveHeader) {
      haveHeader = true;
      for (size_t i = 0; i < cells.size(); ++i) {
        std::string_view name = detail::Trim(cells[i]);
        const Column* match = nullptr;
        for (const Column& column : columns)
          if (column.name == name) match = &column;
        if (name == "m_id")
          idColumn = static_cast<int>(i);
        else if (!match)
          fault(number, "unknown column \"" + std::string(name) + "\"");
        // An unknown column still gets its null entry, which keeps the later cells in step with
        // their columns; its own cells are skipped.
        order.push_back(match);
      }
      if (idColumn < 0) {
        fault(number, "no m_id column");
        return false;
      }
      continue;
    }
    if (cells.size() != order.size()) {
      fault(number, std::to_string(cells.size()) + " cells where the header has " + std::to_string(order.size()));
      continue;
    }
    std::unique_ptr<Element> row = CreateElement();
    bool good = true;
    for (size_t i = 0; i < cells.size(); ++i) {
      if (static_cast<int>(i) == idColumn) {
        row->m_id = std::string(detail::Trim(cells[i]));
      } else if (order[i] && !order[i]->read(*row, cells[i])) {
        // The remaining cells are still read, so one pass reports each bad cell of the row.
        fault(number, "bad value \"" + std::string(cells[i]) + "\" in column " + order[i]->name);
        good = false;
      }
    }
    if (row->m_id.empty()) {
      fault(number, "a row without an id");
      good = false;
    }
    if (good) Append(std::move(row));
  }
  return clean;
}

namespace detail {
void ReportDuplicateKey(const std::string& id) {
  Log::Error("An element with the same key already exists in the dictionary.\nKey: " + id);
}
}  // namespace detail

}  // namespace QIB::Table
