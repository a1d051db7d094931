#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The binary object-graph format that the stored Ricochet records use: records of a header, libraries,
// classes with their member names and types, strings, arrays, references, nulls and an end.
namespace Ricochet::Nrbf {

enum class RecordType : std::uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class Primitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// How one member is typed: a primitive, a string, or a class by name (with its library for user classes).
struct MemberType {
  BinaryType type = BinaryType::Primitive;
  Primitive primitive = Primitive::None;  // for Primitive and PrimitiveArray
  std::string className;                  // for SystemClass and Class
  std::int32_t libraryId = 0;             // for Class

  static MemberType Of(Primitive primitive) { return {BinaryType::Primitive, primitive, {}, 0}; }
  static MemberType Text() { return {BinaryType::String, Primitive::None, {}, 0}; }
  static MemberType TextArray() { return {BinaryType::StringArray, Primitive::None, {}, 0}; }
  static MemberType System(std::string name) { return {BinaryType::SystemClass, Primitive::None, std::move(name), 0}; }
  static MemberType User(std::string name, std::int32_t library) {
    return {BinaryType::Class, Primitive::None, std::move(name), library};
  }
};

// A class as a stream records it.
struct ClassLayout {
  std::string name;
  bool system = false;  // of the system library, recorded without a library id
  std::int32_t libraryId = 0;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
};

// A stream that cannot be read, or a graph that does not have the expected shape.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Byte size of a primitive in the stream; 0 for those of variable size or none.
int PrimitiveSize(Primitive primitive);

}  // namespace Ricochet::Nrbf
