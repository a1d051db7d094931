/*
 * Builds a stream in memory, record by record, in the form that Parser reads. The constructor puts
 * down the header and library, the caller then writes the root under id 1 with its member values
 * in layout order, and Finish adds the queued objects and the end marker. Values are appended
 * without a check against the layout, so the order and number of calls must match it. Referred
 * objects wait in m_queue, which keeps them out of the middle of the record being written.
 */
#include "ricochet/data/nrbf/writer.h"

#include <bit>
#include <cstring>

namespace Ricochet::Nrbf {

// 0 means no fixed size. The reader relies on it to refuse types it cannot read, with Char as its
// one exception.
int PrimitiveSize(Primitive primitive) {
  switch (primitive) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte:
      return 1;
    case Primitive::Char:  // a UTF-8 character of 1 to 4 bytes
    case Primitive::Decimal:
    case Primitive::String:
    case Primitive::Null:
    case Primitive::None:
      return 0;
    case Primitive::Int16:
    case Primitive::UInt16:
      return 2;
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single:
      return 4;
    case Primitive::Double:
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::TimeSpan:
    case Primitive::DateTime:
      return 8;
  }
  // Reached by a number outside the cases above, which ReadTypeInfo can produce by casting a raw
  // byte; 0 makes it refuse that too.
  return 0;
}

Writer::Writer(std::string_view libraryName) {
  m_bytes.reserve(4096);
  Byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
  Int32(1);   // root id
  Int32(-1);  // header id
  Int32(1);   // major version
  Int32(0);   // minor version
  Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
  Int32(kLibraryId);
  LengthPrefixed(libraryName);
  // Id 1 is promised to the root in the header and 2 is the library, so NewId hands out 3 first.
  // The caller uses 1 for the root directly.
  m_nextId = kLibraryId + 1;
}

void Writer::Raw(const void* data, size_t size) {
  m_bytes.append(static_cast<const char*>(data), size);
}

void Writer::Int32(std::int32_t value) {
  // Raw copies memory as it lies, and the stream is little-endian. The assertion covers UInt32 and
  // Single as well.
  static_assert(std::endian::native == std::endian::little);
  Raw(&value, 4);
}

void Writer::UInt32(std::uint32_t value) {
  Raw(&value, 4);
}

void Writer::Boolean(bool value) {
  Byte(value ? 1 : 0);
}

void Writer::Single(float value) {
  Raw(&value, 4);
}

void Writer::LengthPrefixed(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Writes seven bits at a time, lowest first: 300 becomes AC 02. The test comes last so that an
  // empty text still gets its single length byte of 0.
  do {
    std::uint8_t part = length & 0x7F;
    length >>= 7;
    Byte(static_cast<std::uint8_t>(part | (length ? 0x80 : 0)));
  } while (length);
  Raw(text.data(), text.size());
}

void Writer::TypeInfo(const MemberType& type) {
  switch (type.type) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
      Byte(static_cast<std::uint8_t>(type.primitive));
      break;
    case BinaryType::SystemClass:
      LengthPrefixed(type.className);
      break;
    case BinaryType::Class:
      LengthPrefixed(type.className);
      Int32(type.libraryId);
      break;
    default:
      break;
  }
}

void Writer::ClassRecord(std::int32_t id, const ClassLayout& layout) {
  // Classes are told apart by name alone, so one name must always come with the same members and
  // types.
  if (auto known = m_classIds.find(layout.name); known != m_classIds.end()) {
    Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
    Int32(id);
    // Refers to the first object of the class by its object id, whose record holds the layout.
    Int32(known->second);
    return;
  }
  m_classIds.emplace(layout.name, id);
  Byte(static_cast<std::uint8_t>(layout.system ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
  Int32(id);
  LengthPrefixed(layout.name);
  Int32(static_cast<std::int32_t>(layout.memberNames.size()));
  for (const std::string& name : layout.memberNames)
    LengthPrefixed(name);
  for (const MemberType& type : layout.memberTypes)
    Byte(static_cast<std::uint8_t>(type.type));
  // A second pass, because the reader expects all type bytes before the extra data of any member.
  for (const MemberType& type : layout.memberTypes)
    TypeInfo(type);
  if (!layout.system) Int32(layout.libraryId);
}

// Each call writes a new string record with a new id; equal strings are not shared. An empty
// string is written as a string, not as a null.
void Writer::Text(const std::string* value) {
  if (!value) {
    Null();
    return;
  }
  Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
  Int32(NewId());
  LengthPrefixed(*value);
}

void Writer::Null() {
  Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
}

void Writer::Nulls(std::int32_t count) {
  if (count <= 0) return;
  // A single null uses the plain record, the only form the reader also accepts outside an array.
  if (count == 1) {
    Null();
  } else if (count < 256) {
    Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
    Int32(count);
  }
}

// The id is fixed now and the object comes later, so write must put down a record with exactly the
// id it is given. Whatever it captures has to live until Finish. Two calls for one object write it
// twice, under two ids.
void Writer::Reference(std::function<void(Writer&, std::int32_t)> write) {
  std::int32_t id = NewId();
  Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
  Int32(id);
  m_queue.emplace_back(id, std::move(write));
}

void Writer::StringArray(std::int32_t id, const std::vector<std::string>& values) {
  Byte(static_cast<std::uint8_t>(RecordType::ArraySingleString));
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  for (const std::string& value : values)
    Text(value);
}

// Writes only the head of the array. The caller must follow with exactly length elements, where
// Nulls(n) counts as n of them.
void Writer::ClassArray(std::int32_t id, std::int32_t length, const MemberType& element) {
  Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
  Int32(id);
  Byte(0);  // single-dimensional
  Int32(1);
  Int32(length);
  Byte(static_cast<std::uint8_t>(element.type));
  TypeInfo(element);
}

std::string Writer::Finish() {
  // Each queued object may queue more; they go down in the order they were referred to.
  while (m_queueHead < m_queue.size()) {
    // Moved into a local first: write may queue more objects, and the growing vector would move
    // the entry from under a running call.
    auto [id, write] = std::move(m_queue[m_queueHead]);
    ++m_queueHead;
    write(*this, id);
  }
  Byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
  // The buffer leaves with the result, so the writer is spent after this.
  return std::move(m_bytes);
}

}  // namespace Ricochet::Nrbf
