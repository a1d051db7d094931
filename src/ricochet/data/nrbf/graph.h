#pragma once
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ricochet/data/nrbf/format.h"

namespace Ricochet::Nrbf {

// One member or element value as read: a primitive, a null, or a reference to an object by id.
struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  Primitive primitive = Primitive::None;
  std::int64_t integer = 0;  // the whole-number and boolean primitives
  std::uint64_t unsignedInteger = 0;
  double real = 0;      // Single and Double
  std::int32_t id = 0;  // for Reference
};

// An object of the stream: a class instance, an array or a string.
struct Record {
  enum class Kind : std::uint8_t { Class, Array, String };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  std::int32_t layout = -1;   // for Class: index into Graph::layouts
  std::vector<Value> values;  // members in layout order, or elements
  std::string_view text;      // for String: a view into the stream's bytes, which outlive the graph's use
  MemberType element;         // for Array
};

// Every object of one stream by id, unresolved: references may point forwards.
struct Graph {
  std::int32_t rootId = 0;
  std::deque<ClassLayout> layouts;  // a deque: records read later keep references to earlier layouts
  std::vector<Record> records;
  std::unordered_map<std::int32_t, size_t> byId;
  std::unordered_map<std::int32_t, std::string> libraries;

  const Record* Find(std::int32_t id) const {
    auto found = byId.find(id);
    return found == byId.end() ? nullptr : &records[found->second];
  }
};

// Limits that keep a damaged or hostile stream from costing much.
struct ReadLimits {
  int maxDepth = 32;  // records nested inside member values
  std::int32_t maxArrayLength = 1 << 20;
  size_t maxRecords = 1 << 20;
};

// Reads a stream up to its end record (the graph's strings point into bytes, which must outlive it); the bytes after it
// (zero padding) are ignored. Throws FormatError for a stream that breaks the format: lengths past the end, unknown
// records or types, duplicate ids, a class reference to no class, a stream without its end record or root.
Graph Parse(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace Ricochet::Nrbf
