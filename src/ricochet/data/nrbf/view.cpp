/*
 * Reads typed values out of a parsed graph, turning what does not fit into a FormatError.
 * References go through Resolve, and the typed getters find their member by name before checking
 * its type. Returned records and values point into the graph, which must outlive the view; lists
 * and strings come back as copies. The const methods still change shared state, the search hint
 * and the set of objects being visited, so one view must not be used from several threads at once.
 */
#include "ricochet/data/nrbf/view.h"

#include <algorithm>
#include <cmath>

namespace Ricochet::Nrbf {

void View::Fail(const std::string& why) {
  throw FormatError("Unreadable record: " + why);
}

View::Visit::Visit(const View& view, const Record& record) : m_view(view), m_id(record.id) {
  // When the insert fails, the entry belongs to an outer Visit. Throwing from the constructor
  // means this destructor never runs, so that entry stays until its owner removes it.
  if (!m_view.m_path.insert(m_id).second) Fail("object " + std::to_string(m_id) + " contains itself");
}

View::Visit::~Visit() {
  m_view.m_path.erase(m_id);
}

// Callers that accept null test for it first; a null that gets this far is an error like any other
// value that is not a reference.
const Record& View::Resolve(const Value& value) const {
  if (value.kind != Value::Kind::Reference) Fail("a value where an object was expected");
  const Record* record = m_graph.Find(value.id);
  if (!record) Fail("a reference to no object (" + std::to_string(value.id) + ")");
  return *record;
}

const Record& View::Root(std::string_view className) const {
  const Record* root = m_graph.Find(m_graph.rootId);
  Value value;
  value.kind = Value::Kind::Reference;
  value.id = m_graph.rootId;
  if (!root) Fail("no root");
  // Wraps the root id in a Value so that the root passes the same kind, class and library checks
  // as other objects. The dereference holds because Object returns null only for a null value.
  return *Object(value, className);
}

const Record* View::Object(const Value& value, std::string_view className) const {
  if (value.kind == Value::Kind::Null) return nullptr;
  const Record& record = Resolve(value);
  if (record.kind != Record::Kind::Class) Fail("not an object where " + std::string(className) + " was expected");
  const ClassLayout& layout = LayoutOf(record);
  // The whole name must match; List is the place that accepts a prefix.
  if (layout.name != className) Fail("a " + layout.name + " where " + std::string(className) + " was expected");
  // Tested here and not while parsing, so the library record may stand anywhere in the stream.
  if (!layout.system && !m_graph.libraries.count(layout.libraryId)) Fail("a class of no library");
  return &record;
}

const Record* View::Array(const Value& value) const {
  if (value.kind == Value::Kind::Null) return nullptr;
  const Record& record = Resolve(value);
  if (record.kind != Record::Kind::Array) Fail("not an array where one was expected");
  return &record;
}

std::optional<std::string> View::Text(const Value& value) const {
  // Null gives no string at all, which callers can tell from a string that is present but empty.
  if (value.kind == Value::Kind::Null) return std::nullopt;
  if (value.kind == Value::Kind::Primitive && value.primitive == Primitive::String) return std::string();
  const Record& record = Resolve(value);
  if (record.kind != Record::Kind::String) Fail("not a string where one was expected");
  return std::string(record.text);
}

const Value* View::Member(const Record& record, std::string_view name) const {
  const ClassLayout& layout = LayoutOf(record);
  // Bounds the search to indexes that exist in both the names and the values.
  size_t count = std::min(layout.memberNames.size(), record.values.size());
  // Members are mostly asked for in their stored order: start just past the last one found.
  for (size_t step = 0; step < count; ++step) {
    // The hint is shared by all records, so it may come from another class; the modulo brings it
    // into range and the search still visits each index once. With 4 members and a hint of 3 the
    // order is 3, 0, 1, 2. With no members the loop body, and so the modulo, is not reached.
    size_t i = (m_hint + step) % count;
    if (layout.memberNames[i] == name) {
      m_hint = i + 1;
      return &record.values[i];
    }
  }
  return nullptr;
}

namespace {
// The pointer must not be null: callers handle a missing member first. A member that is present
// but null fails here and does not read as the fallback.
const Value& Expect(const Value* value, Primitive primitive, std::string_view name) {
  if (value->kind != Value::Kind::Primitive || value->primitive != primitive)
    View::Fail("member " + std::string(name) + " is not of its type");
  return *value;
}
}  // namespace

std::int32_t View::Int32(const Record& record, std::string_view name, std::int32_t fallback) const {
  const Value* value = Member(record, name);
  return value ? static_cast<std::int32_t>(Expect(value, Primitive::Int32, name).integer) : fallback;
}

std::uint32_t View::UInt32(const Record& record, std::string_view name, std::uint32_t fallback) const {
  const Value* value = Member(record, name);
  return value ? static_cast<std::uint32_t>(Expect(value, Primitive::UInt32, name).unsignedInteger) : fallback;
}

bool View::Boolean(const Record& record, std::string_view name, bool fallback) const {
  const Value* value = Member(record, name);
  return value ? Expect(value, Primitive::Boolean, name).integer != 0 : fallback;
}

float View::Single(const Record& record, std::string_view name, float fallback) const {
  const Value* value = Member(record, name);
  if (!value) return fallback;
  auto real = static_cast<float>(Expect(value, Primitive::Single, name).real);
  // Infinities and NaN are refused here, so callers can calculate with the result without testing
  // for them.
  if (!std::isfinite(real)) Fail("member " + std::string(name) + " is not a finite number");
  return real;
}

std::optional<std::string> View::String(const Record& record, std::string_view name) const {
  const Value* value = Member(record, name);
  // A missing member and a null one give the same empty result.
  return value ? Text(*value) : std::nullopt;
}

std::int32_t View::EnumValue(const Record& record, std::string_view name, std::string_view enumClass,
                             std::int32_t fallback) const {
  const Value* value = Member(record, name);
  if (!value) return fallback;
  if (value->kind == Value::Kind::Primitive)
    return static_cast<std::int32_t>(Expect(value, Primitive::Int32, name).integer);
  const Record* boxed = Object(*value, enumClass);
  if (!boxed) Fail("member " + std::string(name) + " is null");
  // The fallback also applies when the boxed object has no "value__" member.
  return Int32(*boxed, "value__", fallback);
}

std::vector<Value> View::List(const Record& record, std::string_view name, std::string_view listClassPrefix) const {
  const Value* value = Member(record, name);
  if (!value || value->kind == Value::Kind::Null) return {};
  const Record& target = Resolve(*value);
  // A bare array has no separate size, so all its elements count.
  if (target.kind == Record::Kind::Array) return target.values;
  // rfind with position 0 only tries the start of the name, which makes this a prefix test.
  if (target.kind != Record::Kind::Class || LayoutOf(target).name.rfind(listClassPrefix, 0) != 0)
    Fail("member " + std::string(name) + " is not a list of its type");
  // Fails if the caller is already visiting this list object; the mark is gone again when List
  // returns.
  Visit visit(*this, target);
  const Value* items = Member(target, "_items");
  if (!items) Fail("a list without its items");
  const Record* array = Array(*items);
  std::int32_t size = Int32(target, "_size", 0);
  if (!array) {
    if (size != 0) Fail("a list without items but a size");
    return {};
  }
  // The array may be longer than the list: with 4 items and a size of 3, the first three are
  // returned and the last is ignored.
  if (size < 0 || static_cast<size_t>(size) > array->values.size()) Fail("a list larger than its items");
  return {array->values.begin(), array->values.begin() + size};
}

}  // namespace Ricochet::Nrbf
