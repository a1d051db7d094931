/*
 * Turns a serialized object stream into a flat Graph of records in one forward pass over the
 * bytes. Run checks the header and takes top-level records until the end marker; ReadObject
 * dispatches each one, and ReadSlot calls it again for an object nested in a member or an array
 * element. A nested object still gets a record of its own, and the slot that held it keeps only a
 * reference by id. The steps share the position m_at, which moves only after a bounds check, and
 * the graph being filled. Input that breaks a check ends the parse with a FormatError, so no
 * partial graph is returned.
 */
#include "ricochet/data/nrbf/graph.h"

#include <algorithm>
#include <cstring>

namespace Ricochet::Nrbf {
namespace {

// Strings of the format are UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view text) {
  // Takes one whole character per turn. The bytes E2 82 AC have a lead that asks for two more, so
  // i moves on by three.
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 are left out because they could only start overlong forms, and F5 and above
    // because they would pass U+10FFFF. A stray continuation byte also ends up with 0 and is
    // refused.
    size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                   : lead >= 0xE0 && lead <= 0xEF ? 2
                   : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                  : 0;
    if (extra == 0 || text.size() - i <= extra) return false;  // a bad lead byte, or one cut off
    auto second = static_cast<unsigned char>(text[i + 1]);
    // Four leads narrow the range of the second byte: E0 and F0 raise its floor against overlong
    // forms, ED lowers its ceiling against surrogates, F4 against code points past the last. E0 80
    // 80 fails here, as 80 is below A0.
    unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return false;
    for (size_t k = 2; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += extra + 1;
  }
  return true;
}

// Single use: Run moves the graph out at its end. The bytes and the limits are only referred to,
// so both must outlive the parser.
class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : m_bytes(bytes), m_limits(limits) {}

  Graph Run() {
    // Each object takes a handful of bytes at least; reserving for that spares the regrowth.
    size_t expected = std::min<size_t>(m_bytes.size() / 6, 1 << 16);
    m_graph.records.reserve(expected);
    m_graph.byId.reserve(expected);
    if (Read<std::uint8_t>() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      Fail("the stream does not begin with its header");
    m_graph.rootId = Read<std::int32_t>();
    Read<std::int32_t>();  // header id
    std::int32_t major = Read<std::int32_t>();
    std::int32_t minor = Read<std::int32_t>();
    if (major != 1 || minor != 0) Fail("unknown format version");
    // Only the end marker leaves this loop normally. A stream that stops without one fails in the
    // next Read, and bytes after the marker are not looked at.
    while (true) {
      auto type = static_cast<RecordType>(Read<std::uint8_t>());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!IsObjectRecord(type)) Fail("a record of type " + std::to_string(static_cast<int>(type)) + " at the top");
      ReadObject(type, 0);
    }
    // Checked only now because the root may be any record of the stream, not necessarily the
    // first.
    if (!m_graph.Find(m_graph.rootId)) Fail("the root object is missing");
    return std::move(m_graph);
  }

 private:
  // The offset is where reading stands, not always where the fault lies: a field cut short reports
  // its own start, while a field with a bad value has already been passed.
  [[noreturn]] void Fail(const std::string& why) const {
    throw FormatError("Unreadable stream at byte " + std::to_string(m_at) + ": " + why);
  }
  // Cannot wrap below zero, since each step that moves m_at calls Need first. A new read step has
  // to keep that order.
  size_t Left() const { return m_bytes.size() - m_at; }
  void Need(size_t count) const {
    // Compares with what is left instead of adding count to m_at, so a huge count cannot overflow
    // the sum.
    if (count > Left()) Fail("it ends early");
  }
  template <class T>
  T Read() {
    Need(sizeof(T));
    T value;
    // Copied rather than read through a cast pointer, because a field may start at any offset,
    // aligned or not. The bytes are taken in host order, which fits the little-endian hosts that
    // Writer asserts.
    std::memcpy(&value, m_bytes.data() + m_at, sizeof(T));
    m_at += sizeof(T);
    return value;
  }
  std::int32_t ReadCount() {
    std::int32_t count = Read<std::int32_t>();
    if (count < 0) Fail("a negative length");
    return count;
  }
  std::string ReadString() { return std::string(ReadView()); }
  // Reads the length seven bits at a time, lowest first, while the top bit of a byte says that
  // more follow: AC 02 gives 0x2C + (2 << 7) = 300. The view points into the input bytes and lasts
  // only as long as they do.
  std::string_view ReadView() {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) Fail("a string length of more than five bytes");
      auto part = Read<std::uint8_t>();
      // The fifth byte carries the top three of the length's 31 bits; more would be shifted out unseen.
      if (shift == 28 && part > 0x07) Fail("a string length out of range");
      length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
      if (!(part & 0x80)) break;
    }
    Need(length);
    std::string_view text(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
    // Tested before m_at moves, so the reported offset is the first byte of the text.
    if (!IsUtf8(text)) Fail("a string that is not UTF-8");
    m_at += length;
    return text;
  }

  // Must name the same types as the switch in ReadObject: Run and ReadSlot use this test to decide
  // what may be passed on to it.
  static bool IsObjectRecord(RecordType type) {
    switch (type) {
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::BinaryObjectString:
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return true;
      default:
        return false;
    }
  }

  void ReadLibrary() {
    std::int32_t id = Read<std::int32_t>();
    std::string name = ReadString();
    if (!m_graph.libraries.emplace(id, std::move(name)).second) Fail("two libraries of one id");
  }

  // Maps the id to the index the record is about to get, so the size must be taken before
  // emplace_back. The returned reference holds only until the next record is added, as growth may
  // move the records.
  Record& NewRecord(std::int32_t id, Record::Kind kind) {
    if (m_graph.records.size() >= m_limits.maxRecords) Fail("too many objects");
    if (!m_graph.byId.emplace(id, m_graph.records.size()).second) Fail("two objects of id " + std::to_string(id));
    Record& record = m_graph.records.emplace_back();
    record.id = id;
    record.kind = kind;
    return record;
  }

  // Reads the extra data that belongs to a type byte already taken; Writer::TypeInfo writes the
  // same fields in the same order. Some types have none, and then m_at stays put.
  MemberType ReadTypeInfo(BinaryType type) {
    MemberType info;
    info.type = type;
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        info.primitive = static_cast<Primitive>(Read<std::uint8_t>());
        // A size of 0 marks the types this reader does not take, such as Decimal. Char has size 0
        // too, but only because its length varies, so it is let through.
        if (PrimitiveSize(info.primitive) == 0 && info.primitive != Primitive::Char)
          Fail("an unsupported primitive type");
        break;
      case BinaryType::SystemClass:
        info.className = ReadString();
        break;
      case BinaryType::Class:
        info.className = ReadString();
        info.libraryId = Read<std::int32_t>();
        break;
      case BinaryType::String:
      case BinaryType::Object:
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        break;
      default:
        Fail("an unknown member type");
    }
    return info;
  }

  // The type decides which field holds the result: unsignedInteger for UInt32 and UInt64, real for
  // Single and Double, integer for the rest. Whoever reads the Value has to pick the same field.
  Value ReadPrimitive(Primitive primitive) {
    Value value;
    value.kind = Value::Kind::Primitive;
    value.primitive = primitive;
    switch (primitive) {
      case Primitive::Boolean: {
        auto byte = Read<std::uint8_t>();
        if (byte > 1) Fail("a boolean that is neither 0 nor 1");
        value.integer = byte;
        break;
      }
      case Primitive::Byte:
        value.integer = Read<std::uint8_t>();
        break;
      case Primitive::SByte: {
        // A two's-complement byte: the top half of its range stands for -128 to -1.
        const std::int64_t raw = Read<std::uint8_t>();
        // For example, the byte 200 becomes 200 - 256 = -56.
        value.integer = raw < 128 ? raw : raw - 256;
        break;
      }
      case Primitive::Char: {
        auto lead = Read<std::uint8_t>();
        // The whole character has to be consumed, or the next value would start in its middle. A
        // lead of E2 takes two more bytes.
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        Need(static_cast<size_t>(extra));
        m_at += static_cast<size_t>(extra);
        value.integer = lead;
        break;
      }
      case Primitive::Int16:
        value.integer = Read<std::int16_t>();
        break;
      case Primitive::UInt16:
        value.integer = Read<std::uint16_t>();
        break;
      case Primitive::Int32:
        value.integer = Read<std::int32_t>();
        break;
      case Primitive::UInt32:
        value.unsignedInteger = Read<std::uint32_t>();
        break;
      case Primitive::Int64:
      case Primitive::TimeSpan:
      case Primitive::DateTime:
        value.integer = Read<std::int64_t>();
        break;
      case Primitive::UInt64:
        value.unsignedInteger = Read<std::uint64_t>();
        break;
      case Primitive::Single:
        value.real = static_cast<double>(Read<float>());
        break;
      case Primitive::Double:
        value.real = Read<double>();
        break;
      default:
        Fail("an unsupported primitive value");
    }
    return value;
  }

  // The id is not looked up here, since a reference may come before its object in the stream.
  // View::Resolve reports one that leads nowhere.
  static Value ReferenceTo(std::int32_t id) {
    Value value;
    value.kind = Value::Kind::Reference;
    value.id = id;
    return value;
  }

  // A value in a member or element slot. nullRun receives the count of a run of nulls (arrays only).
  Value ReadSlot(const MemberType& type, int depth, std::int32_t* nullRun) {
    // A primitive slot holds the bare value with no record byte before it; other slots start with
    // a record type. Beyond that the declared type is not compared with what is found, so a
    // mismatch shows only when View reads the member.
    if (type.type == BinaryType::Primitive) return ReadPrimitive(type.primitive);
    while (true) {
      auto record = static_cast<RecordType>(Read<std::uint8_t>());
      switch (record) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          // A library record fills no slot, so the value itself is still to come.
          continue;
        case RecordType::ObjectNull:
          return {};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!nullRun) Fail("a run of nulls outside an array");
          // The two run records differ only in the width of their count: one byte or a full Int32.
          std::int32_t count = record == RecordType::ObjectNullMultiple256 ? Read<std::uint8_t>() : ReadCount();
          if (count < 1) Fail("an empty run of nulls");
          *nullRun = count;
          return {};
        }
        case RecordType::MemberReference:
          return ReferenceTo(Read<std::int32_t>());
        case RecordType::MemberPrimitiveTyped: {
          auto primitive = static_cast<Primitive>(Read<std::uint8_t>());
          return ReadPrimitive(primitive);
        }
        default:
          if (!IsObjectRecord(record)) Fail("an unexpected record in a member");
          // The nested object is read completely at this point, then treated like one referred to
          // by id. The raised depth is what bounds the recursion through ReadObject.
          return ReferenceTo(ReadObject(record, depth + 1));
      }
    }
  }

  std::int32_t ReadObject(RecordType type, int depth) {
    // Top-level objects have depth 0, and a depth equal to maxDepth is still accepted.
    if (depth > m_limits.maxDepth) Fail("objects nested too deeply");
    switch (type) {
      case RecordType::BinaryObjectString: {
        std::int32_t id = Read<std::int32_t>();
        std::string_view text = ReadView();
        NewRecord(id, Record::Kind::String).text = text;
        return id;
      }
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
        return ReadClass(type, depth);
      case RecordType::ClassWithId: {
        std::int32_t id = Read<std::int32_t>();
        std::int32_t metadata = Read<std::int32_t>();
        // The second id names an earlier object that carried a full class record, not a class.
        // Only ReadClass fills this map, so an object that itself borrowed its layout cannot be
        // named.
        auto layout = m_layoutOfObject.find(metadata);
        if (layout == m_layoutOfObject.end()) Fail("a class record refers to no class");
        return ReadMembers(id, layout->second, depth);
      }
      case RecordType::BinaryArray:
        return ReadBinaryArray(depth);
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
      case RecordType::ArraySinglePrimitive: {
        std::int32_t id = Read<std::int32_t>();
        std::int32_t length = ReadCount();
        // Strings and objects imply their element type; only the primitive array stores one, as a
        // byte right after the length.
        MemberType element = type == RecordType::ArraySingleString ? MemberType::Text()
                             : type == RecordType::ArraySingleObject
                                 ? MemberType{BinaryType::Object, Primitive::None, {}, 0}
                                 : MemberType::Of(ReadTypeInfo(BinaryType::Primitive).primitive);
        return ReadElements(id, length, element, depth);
      }
      default:
        Fail("an unsupported record");
    }
  }

  std::int32_t ReadClass(RecordType type, int depth) {
    std::int32_t id = Read<std::int32_t>();
    ClassLayout layout;
    layout.system = type == RecordType::SystemClassWithMembersAndTypes;
    layout.name = ReadString();
    std::int32_t count = ReadCount();
    // Each member takes at least a name length and a type byte.
    if (static_cast<size_t>(count) > Left() / 2) Fail("more members than bytes");
    layout.memberNames.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
      layout.memberNames.push_back(ReadString());
    // The type bytes of all members come first and their extra data follows as a second block, so
    // the kinds are collected before ReadTypeInfo is called for any of them.
    std::vector<BinaryType> kinds;
    kinds.reserve(static_cast<size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
      kinds.push_back(static_cast<BinaryType>(Read<std::uint8_t>()));
    for (BinaryType kind : kinds)
      layout.memberTypes.push_back(ReadTypeInfo(kind));
    // System classes belong to no library and have no id here; reading one would swallow the first
    // bytes of the members.
    if (!layout.system) layout.libraryId = Read<std::int32_t>();
    size_t index = m_graph.layouts.size();
    m_graph.layouts.push_back(std::move(layout));
    // Entered before the members are read, because a member may hold another object of the same
    // class that already refers to this id.
    m_layoutOfObject[id] = index;
    return ReadMembers(id, index, depth);
  }

  std::int32_t ReadMembers(std::int32_t id, size_t layoutIndex, int depth) {
    // The index the new record will have. Nested objects add records while the members are read,
    // so the record is found again by this index afterwards.
    size_t recordIndex = m_graph.records.size();
    NewRecord(id, Record::Kind::Class).layout = static_cast<std::int32_t>(layoutIndex);
    const ClassLayout& layout = m_graph.layouts[layoutIndex];
    std::vector<Value> values;
    values.reserve(layout.memberTypes.size());
    for (const MemberType& type : layout.memberTypes)
      values.push_back(ReadSlot(type, depth, nullptr));
    m_graph.records[recordIndex].values = std::move(values);
    return id;
  }

  // Here the element type follows the length, as Writer::ClassArray puts it down. Shape 0 with
  // rank 1 is the only form taken.
  std::int32_t ReadBinaryArray(int depth) {
    std::int32_t id = Read<std::int32_t>();
    auto shape = Read<std::uint8_t>();
    std::int32_t rank = ReadCount();
    if (shape != 0 || rank != 1) Fail("only single-dimensional arrays are read");
    std::int32_t length = ReadCount();
    auto kind = static_cast<BinaryType>(Read<std::uint8_t>());
    MemberType element = ReadTypeInfo(kind);
    return ReadElements(id, length, element, depth);
  }

  // Fills the array slot by slot, where one run record may stand for many elements.
  std::int32_t ReadElements(std::int32_t id, std::int32_t length, const MemberType& element, int depth) {
    if (length > m_limits.maxArrayLength) Fail("an array too long");
    if (element.type == BinaryType::Primitive) {
      int size = PrimitiveSize(element.primitive);
      // An Int32 array of length 1000 needs 4000 bytes to be left; a Char counts as one byte, its
      // minimum. Other element types have no such bound, as a short run record can cover any
      // number of nulls.
      if (static_cast<size_t>(length) * static_cast<size_t>(size < 1 ? 1 : size) > Left())
        Fail("an array longer than the bytes left");
    }
    size_t recordIndex = m_graph.records.size();
    Record& record = NewRecord(id, Record::Kind::Array);
    // Set before the elements are read, while the reference from NewRecord still holds.
    record.element = element;
    std::vector<Value> values;
    // The length is only a claim of the stream, so at most 4096 places are reserved up front and a
    // longer array grows as its elements really arrive.
    values.reserve(static_cast<size_t>(std::min<std::int32_t>(length, 4096)));
    while (static_cast<std::int32_t>(values.size()) < length) {
      std::int32_t run = 0;
      Value value = ReadSlot(element, depth, &run);
      // ReadSlot leaves run at 0 for a single value and sets at least 1 for a run, so 0 tells the
      // two apart.
      if (run > 0) {
        // With length 10 and 7 values read, a run of 3 fills the array and a run of 4 fails.
        if (run > length - static_cast<std::int32_t>(values.size())) Fail("a run of nulls past the array's end");
        values.insert(values.end(), static_cast<size_t>(run), Value{});
      } else {
        values.push_back(value);
      }
    }
    m_graph.records[recordIndex].values = std::move(values);
    return id;
  }

  std::span<const std::uint8_t> m_bytes;
  const ReadLimits& m_limits;
  size_t m_at = 0;
  Graph m_graph;
  // Object id to index in m_graph.layouts, for objects that came with a full class record.
  std::unordered_map<std::int32_t, size_t> m_layoutOfObject;
};

}  // namespace

Graph Parse(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  return Parser(bytes, limits).Run();
}

}  // namespace Ricochet::Nrbf
