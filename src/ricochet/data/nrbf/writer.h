#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ricochet/data/nrbf/format.h"

namespace Ricochet::Nrbf {

// Writes a stream record by record. Object ids count up from 1 (the root). The first object of a class
// gets a full class record, later ones refer to it. Objects reached through a reference are written
// after the object that refers to them, in the order they were first referred to.
class Writer {
 public:
  // Starts the stream with its header (root id 1) and the one user library.
  explicit Writer(std::string_view libraryName);
  static constexpr std::int32_t kLibraryId = 2;

  std::int32_t NewId() { return m_nextId++; }
  // Writes the class record of an object whose member values follow, in the layout's order.
  void ClassRecord(std::int32_t id, const ClassLayout& layout);
  void Int32(std::int32_t value);
  void UInt32(std::uint32_t value);
  void Boolean(bool value);
  void Single(float value);
  // A string member: a string record, or a null when unset.
  void Text(const std::string* value);
  void Text(const std::string& value) { Text(&value); }
  void Null();
  // Nulls of an array, as a run record.
  void Nulls(std::int32_t count);
  // A reference to an object that write() will put down later in the stream.
  void Reference(std::function<void(Writer&, std::int32_t id)> write);
  // Array records: strings, and user or system class elements whose values the caller writes.
  void StringArray(std::int32_t id, const std::vector<std::string>& values);
  void ClassArray(std::int32_t id, std::int32_t length, const MemberType& element);
  // Writes the queued objects, then the end record; the bytes of the whole stream.
  std::string Finish();

 private:
  void Byte(std::uint8_t value) { m_bytes.push_back(static_cast<char>(value)); }
  void Raw(const void* data, size_t size);
  void LengthPrefixed(std::string_view text);
  void TypeInfo(const MemberType& type);

  std::string m_bytes;
  std::int32_t m_nextId = 1;
  std::map<std::string, std::int32_t, std::less<>> m_classIds;  // class name -> id of its full record
  std::vector<std::pair<std::int32_t, std::function<void(Writer&, std::int32_t)>>> m_queue;
  size_t m_queueHead = 0;
};

}  // namespace Ricochet::Nrbf
