#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ricochet/data/nrbf/graph.h"

namespace Ricochet::Nrbf {

// Typed, checked reading of a parsed graph. Every access checks the record's kind and class name, so a
// reference of the wrong type, a reference to no object and a cycle are FormatErrors. A missing member
// reads as its fallback; a member of the wrong type is a FormatError.
class View {
 public:
  explicit View(const Graph& graph) : m_graph(graph) {}

  // The root object, which must be of that class.
  const Record& Root(std::string_view className) const;
  // The object a value refers to: null for a null value; it must be of that class.
  const Record* Object(const Value& value, std::string_view className) const;
  // The array a value refers to: null for a null value.
  const Record* Array(const Value& value) const;
  // The string a value refers to: nothing for a null value.
  std::optional<std::string> Text(const Value& value) const;

  const ClassLayout& LayoutOf(const Record& record) const {
    return m_graph.layouts[static_cast<size_t>(record.layout)];
  }
  // The member's value, or null when the class has no such member.
  const Value* Member(const Record& record, std::string_view name) const;
  std::int32_t Int32(const Record& record, std::string_view name, std::int32_t fallback = 0) const;
  std::uint32_t UInt32(const Record& record, std::string_view name, std::uint32_t fallback = 0) const;
  bool Boolean(const Record& record, std::string_view name, bool fallback = false) const;
  float Single(const Record& record, std::string_view name, float fallback = 0) const;
  std::optional<std::string> String(const Record& record, std::string_view name) const;
  std::string StringOr(const Record& record, std::string_view name, std::string_view fallback = {}) const {
    auto text = String(record, name);
    return text ? *text : std::string(fallback);
  }
  // An enumeration member: a boxed value of that class with one Int32 "value__", or a plain Int32.
  std::int32_t EnumValue(const Record& record, std::string_view name, std::string_view enumClass,
                         std::int32_t fallback) const;
  // A list member (a generic list object, or a bare array): its elements, up to its size.
  std::vector<Value> List(const Record& record, std::string_view name, std::string_view listClassPrefix) const;

  // Marks an object as being read for as long as it lives; reaching it again on the way is a cycle.
  class Visit {
   public:
    Visit(const View& view, const Record& record);
    ~Visit();
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

   private:
    const View& m_view;
    std::int32_t m_id;
  };

  [[noreturn]] static void Fail(const std::string& why);

 private:
  const Record& Resolve(const Value& value) const;
  const Graph& m_graph;
  mutable std::unordered_set<std::int32_t> m_path;
  mutable size_t m_hint = 0;
};

}  // namespace Ricochet::Nrbf
