#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/element.h"

namespace QIB::Table {

// One stored column of a row type: its name in the data file and how its cell is read.
struct Column {
  std::string name;
  // Sets the row's field from the cell's text; false when the text does not suit the field's type.
  std::function<bool(Element&, std::string_view)> read;
};

// Readers of the cell texts of a data file: strict whole numbers, decimals with '.', and true/false or 1/0.
bool ReadCell(std::string_view text, std::string& out);
bool ReadCell(std::string_view text, std::int32_t& out);
bool ReadCell(std::string_view text, float& out);
bool ReadCell(std::string_view text, bool& out);

// A column bound to a field of row type R.
template <class R, class F>
Column Col(std::string name, F R::*field) {
  return {std::move(name),
          [field](Element& row, std::string_view text) { return ReadCell(text, static_cast<R&>(row).*field); }};
}

}  // namespace QIB::Table
