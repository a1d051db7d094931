#!/usr/bin/env python3
"""A second, independent reader (and a small writer) of the binary object-graph streams that Ricochet
stores its player record and its saved classic game in.

Why it exists: the game's own writer and reader were written together, so a fault they share (a record
laid out wrongly, a length counted the same wrong way on both sides) would pass every round trip. This
module shares no code with them: it follows the published description of the format's records and
nothing else, and the interop test checks each side against the other. It uses the standard library only.

decode(data) gives plain Python values: a class instance as an Obj (its class name, library and a dict
of members in stream order), arrays as lists (one of several dimensions flat, in row-major order),
strings as str, primitives as int, float, bool or str, with every reference resolved (an object reached
twice is the same Python object). Anything the format does not allow raises NrbfError; so does a run of
nulls among a class's members, which writers put only in arrays.

Usage as a tool: nrbf.py FILE prints the decoded root of a stream (or of its Base64 text with --base64).
"""

from __future__ import annotations

import base64
import re
import struct
import sys
from dataclasses import dataclass, field

# Record types.
HEADER = 0
CLASS_WITH_ID = 1
SYSTEM_CLASS_WITH_MEMBERS = 2
CLASS_WITH_MEMBERS = 3
SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4
CLASS_WITH_MEMBERS_AND_TYPES = 5
BINARY_OBJECT_STRING = 6
BINARY_ARRAY = 7
MEMBER_PRIMITIVE_TYPED = 8
MEMBER_REFERENCE = 9
OBJECT_NULL = 10
MESSAGE_END = 11
BINARY_LIBRARY = 12
OBJECT_NULL_MULTIPLE_256 = 13
OBJECT_NULL_MULTIPLE = 14
ARRAY_SINGLE_PRIMITIVE = 15
ARRAY_SINGLE_OBJECT = 16
ARRAY_SINGLE_STRING = 17

CLASS_RECORDS = (CLASS_WITH_ID, SYSTEM_CLASS_WITH_MEMBERS, CLASS_WITH_MEMBERS,
                 SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, CLASS_WITH_MEMBERS_AND_TYPES)
ARRAY_RECORDS = (BINARY_ARRAY, ARRAY_SINGLE_PRIMITIVE, ARRAY_SINGLE_OBJECT, ARRAY_SINGLE_STRING)

# Member (binary) types.
T_PRIMITIVE, T_STRING, T_OBJECT, T_SYSTEM_CLASS, T_CLASS, T_OBJECT_ARRAY, T_STRING_ARRAY, T_PRIMITIVE_ARRAY = range(8)

# Primitive types: name, and the struct format of the fixed-size ones.
PRIMITIVES = {
    1: ("Boolean", "<B"), 2: ("Byte", "<B"), 3: ("Char", None), 5: ("Decimal", None), 6: ("Double", "<d"),
    7: ("Int16", "<h"), 8: ("Int32", "<i"), 9: ("Int64", "<q"), 10: ("SByte", "<b"), 11: ("Single", "<f"),
    12: ("TimeSpan", "<q"), 13: ("DateTime", "<Q"), 14: ("UInt16", "<H"), 15: ("UInt32", "<I"),
    16: ("UInt64", "<Q"), 17: ("Null", None), 18: ("String", None),
}
P_BOOLEAN, P_INT32, P_UINT32, P_SINGLE, P_NULL, P_STRING = 1, 8, 15, 11, 17, 18

MAX_DEPTH = 64
MAX_ELEMENTS = 1 << 24  # a run of nulls costs 5 bytes for any count; this keeps such a stream cheap
DECIMAL = re.compile(r"-?[0-9]+(\.[0-9]+)?\Z")
ARRAY_NAME = re.compile(r"\[,*\]\Z")  # "T[]" or "T[,]", as against a generic class "List`1[[T, lib]]"


class NrbfError(ValueError):
    """A stream that the format does not allow."""


@dataclass(eq=False)
class Obj:
    """A class instance: its class name, its library (None for the system library) and its members."""
    name: str
    library: str | None
    members: dict = field(default_factory=dict)

    def __getitem__(self, member):
        return self.members[member]

    def get(self, member, default=None):
        return self.members.get(member, default)

    def __repr__(self):
        return f"Obj({self.name!r}, {list(self.members)})"


@dataclass
class _Ref:
    """A reference not yet resolved, with what the slot it fills accepts."""
    id: int
    accepts: tuple
    at: int


@dataclass
class _Class:
    """A class as its first record describes it, for the records that refer back to it."""
    name: str
    library: str | None
    names: list
    types: list  # (binary type, extra info) per member, or None for records without types


class _Reader:
    def __init__(self, data: bytes):
        self.data = bytes(data)
        self.pos = 0
        self.libraries = {}  # library id -> name
        self.classes = {}  # object id of a record with class info -> _Class
        self.objects = {}  # object id -> decoded value
        self.kinds = {}  # object id -> ("string" | "class" | "array", element type for arrays)
        self.fixups = []  # (container, key, _Ref)

    # ---- bytes ----

    def fail(self, why):
        raise NrbfError(f"at byte {self.pos}: {why}")

    def take(self, count):
        if count < 0 or self.pos + count > len(self.data):
            self.fail("the stream ends early")
        chunk = self.data[self.pos:self.pos + count]
        self.pos += count
        return chunk

    def unpack(self, fmt):
        return struct.unpack(fmt, self.take(struct.calcsize(fmt)))[0]

    def byte(self):
        return self.unpack("<B")

    def int32(self):
        return self.unpack("<i")

    def count(self, what):
        value = self.int32()
        if value < 0:
            self.fail(f"a negative {what}")
        return value

    def text(self):
        # The length comes seven bits a byte, low bits first, in at most five bytes (31 bits in all).
        length = 0
        for index in range(5):
            part = self.byte()
            if index == 4 and part > 0x07:
                self.fail("a string length beyond 31 bits")
            length |= (part & 0x7F) << (7 * index)
            if not part & 0x80:
                break
        raw = self.take(length)
        try:
            return raw.decode("utf-8")
        except UnicodeDecodeError:
            self.fail("a string that is not UTF-8")

    def object_id(self):
        value = self.int32()
        if value == 0:
            self.fail("an object id of 0")
        if value in self.objects or value in self.kinds:
            self.fail(f"two objects of id {value}")
        return value

    # ---- primitives ----

    def primitive_type(self, allow_string=False):
        code = self.byte()
        if code not in PRIMITIVES or (code in (P_NULL, P_STRING) and not allow_string):
            self.fail(f"primitive type {code} is not allowed here")
        return code

    def primitive(self, code):
        name, fmt = PRIMITIVES[code]
        if name == "Boolean":
            value = self.byte()
            if value > 1:
                self.fail("a boolean that is neither 0 nor 1")
            return bool(value)
        if name == "Char":
            lead = self.data[self.pos] if self.pos < len(self.data) else 0
            size = 1 if lead < 0x80 else 2 if lead >= 0xC0 and lead < 0xE0 else 3 if lead < 0xF0 else 4
            try:
                char = self.take(size).decode("utf-8")
            except UnicodeDecodeError:
                self.fail("a char that is not UTF-8")
            return char
        if name == "Decimal":
            value = self.text()
            if not DECIMAL.match(value):
                self.fail(f"a decimal written as {value!r}")
            return value
        if fmt is None:
            self.fail(f"a {name} value where a primitive value belongs")
        return self.unpack(fmt)

    # ---- member types ----

    def type_infos(self, count):
        kinds = [self.byte() for _ in range(count)]
        infos = []
        for kind in kinds:
            if kind in (T_PRIMITIVE, T_PRIMITIVE_ARRAY):
                infos.append((kind, self.primitive_type()))
            elif kind == T_SYSTEM_CLASS:
                infos.append((kind, self.text()))
            elif kind == T_CLASS:
                name = self.text()
                library = self.int32()
                if library not in self.libraries:
                    self.fail(f"a member of class {name} of library {library}, which no earlier record names")
                infos.append((kind, name))
            elif kind in (T_STRING, T_OBJECT, T_OBJECT_ARRAY, T_STRING_ARRAY):
                infos.append((kind, None))
            else:
                self.fail(f"member type {kind} is unknown")
        return infos

    @staticmethod
    def accepts(member_type):
        """What a slot of that member type may hold: the kinds of object, and for arrays their elements."""
        kind, info = member_type
        if kind == T_STRING:
            return ("string",)
        if kind in (T_SYSTEM_CLASS, T_CLASS):
            return ("array",) if ARRAY_NAME.search(info) else ("class",)
        if kind == T_STRING_ARRAY:
            return ("array", (T_STRING, None))
        if kind == T_OBJECT_ARRAY:
            return ("array", (T_OBJECT, None))
        if kind == T_PRIMITIVE_ARRAY:
            return ("array", (T_PRIMITIVE, info))
        return ("string", "class", "array", "primitive")

    # ---- records ----

    def run(self):
        if self.take(1)[0] != HEADER:
            self.fail("the stream does not begin with its header")
        root = self.int32()
        self.int32()  # the header id
        major, minor = self.int32(), self.int32()
        if (major, minor) != (1, 0):
            self.fail(f"format version {major}.{minor}")
        while True:
            record = self.byte()
            if record == MESSAGE_END:
                break
            if record == BINARY_LIBRARY:
                self.library()
            elif record in CLASS_RECORDS or record in ARRAY_RECORDS or record == BINARY_OBJECT_STRING:
                self.referenceable(record, 0)
            else:
                self.fail(f"record type {record} at the top of the stream")
        end = self.pos
        if any(self.data[end:]):
            self.fail("bytes other than zeros after the end record")
        for container, key, ref in self.fixups:
            container[key] = self.resolve(ref)
        if root <= 0 or root not in self.objects:
            raise NrbfError(f"the root object {root} is not in the stream")
        return self.objects[root]

    def resolve(self, ref):
        if ref.id not in self.kinds:
            raise NrbfError(f"at byte {ref.at}: a reference to no object ({ref.id})")
        kind, element = self.kinds[ref.id]
        if kind not in ref.accepts:
            raise NrbfError(f"at byte {ref.at}: a reference to a {kind} where {ref.accepts[0]} belongs")
        if kind == "array" and len(ref.accepts) == 2 and not isinstance(ref.accepts[1], str):
            if element != ref.accepts[1]:
                raise NrbfError(f"at byte {ref.at}: a reference to an array of other elements")
        return self.objects[ref.id]

    def library(self):
        library = self.int32()
        name = self.text()
        if library <= 0 or library in self.libraries:
            self.fail(f"library id {library} is not positive or is taken")
        self.libraries[library] = name

    def referenceable(self, record, depth):
        """A class instance, an array or a string; gives its object id."""
        if depth > MAX_DEPTH:
            self.fail("objects nested too deeply")
        if record == BINARY_OBJECT_STRING:
            object_id = self.object_id()
            self.kinds[object_id] = ("string", None)
            self.objects[object_id] = self.text()
            return object_id
        if record in CLASS_RECORDS:
            return self.instance(record, depth)
        return self.array(record, depth)

    def instance(self, record, depth):
        if record == CLASS_WITH_ID:
            object_id = self.object_id()
            metadata = self.int32()
            if metadata not in self.classes:
                self.fail(f"a class record that refers to object {metadata}, which has no class record before it")
            layout = self.classes[metadata]
        else:
            object_id = self.object_id()
            name = self.text()
            count = self.count("member count")
            if count > len(self.data) - self.pos:
                self.fail("more members than bytes left")
            names = [self.text() for _ in range(count)]
            if len(set(names)) != len(names):
                self.fail(f"class {name} names a member twice")
            with_types = record in (SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, CLASS_WITH_MEMBERS_AND_TYPES)
            types = self.type_infos(count) if with_types else None
            library = None
            if record in (CLASS_WITH_MEMBERS, CLASS_WITH_MEMBERS_AND_TYPES):
                library_id = self.int32()
                if library_id not in self.libraries:
                    self.fail(f"class {name} of library {library_id}, which no earlier record names")
                library = self.libraries[library_id]
            layout = _Class(name, library, names, types)
            self.classes[object_id] = layout
        instance = Obj(layout.name, layout.library)
        self.kinds[object_id] = ("class", None)
        self.objects[object_id] = instance
        types = layout.types or [(T_OBJECT, None)] * len(layout.names)
        for name, member_type in zip(layout.names, types):
            self.slot(instance.members, name, member_type, depth, in_array=False)
        return object_id

    def slot(self, container, key, member_type, depth, in_array):
        """Reads one member or element value into container[key]; gives how many slots it filled."""
        kind, info = member_type
        if kind == T_PRIMITIVE:
            container[key] = self.primitive(info)
            return 1
        accepts = self.accepts(member_type)
        while True:
            at = self.pos
            record = self.byte()
            if record == BINARY_LIBRARY:
                self.library()
                continue
            break
        if record == OBJECT_NULL:
            container[key] = None
            return 1
        if record in (OBJECT_NULL_MULTIPLE_256, OBJECT_NULL_MULTIPLE):
            if not in_array:
                self.fail("a run of nulls among a class's members")
            run = self.byte() if record == OBJECT_NULL_MULTIPLE_256 else self.count("run of nulls")
            if run < 1:
                self.fail("an empty run of nulls")
            return -run
        if record == MEMBER_REFERENCE:
            target = self.int32()
            if target <= 0:
                self.fail(f"a reference to id {target}")
            container[key] = None
            self.fixups.append((container, key, _Ref(target, accepts, at)))
            return 1
        if record == MEMBER_PRIMITIVE_TYPED:
            if "primitive" not in accepts:
                self.fail("a primitive value where an object belongs")
            container[key] = self.primitive(self.primitive_type())
            return 1
        if record == BINARY_OBJECT_STRING:
            wanted = "string"
        elif record in CLASS_RECORDS:
            wanted = "class"
        elif record in ARRAY_RECORDS:
            wanted = "array"
        else:
            self.fail(f"record type {record} where a value belongs")
        if wanted not in accepts:
            self.fail(f"a {wanted} where {accepts[0]} belongs")
        object_id = self.referenceable(record, depth + 1)
        if wanted == "array" and len(accepts) == 2 and not isinstance(accepts[1], str):
            if self.kinds[object_id][1] != accepts[1]:
                self.fail("an array of other elements than its member type says")
        container[key] = self.objects[object_id]
        return 1

    def array(self, record, depth):
        object_id = self.object_id()
        if record == BINARY_ARRAY:
            shape = self.byte()
            if shape > 5:
                self.fail(f"array shape {shape} is unknown")
            rank = self.count("rank")
            if rank < 1 or (shape in (0, 1, 3, 4) and rank != 1):
                self.fail(f"rank {rank} for array shape {shape}")
            lengths = [self.count("array length") for _ in range(rank)]
            if shape >= 3:
                [self.int32() for _ in range(rank)]  # lower bounds: they move the indices, not the values
            element = self.type_infos(1)[0]
        else:
            lengths = [self.count("array length")]
            if record == ARRAY_SINGLE_PRIMITIVE:
                element = (T_PRIMITIVE, self.primitive_type())
            elif record == ARRAY_SINGLE_STRING:
                element = (T_STRING, None)
            else:
                element = (T_OBJECT, None)
        total = 1
        for length in lengths:
            total *= length
        if total > MAX_ELEMENTS:
            self.fail(f"an array of {total} elements")
        if element[0] == T_PRIMITIVE and total > len(self.data) - self.pos:
            self.fail("an array longer than the bytes left")
        kind_key = (element[0], element[1] if element[0] in (T_PRIMITIVE, T_PRIMITIVE_ARRAY) else None)
        values = [None] * total
        self.kinds[object_id] = ("array", kind_key)
        self.objects[object_id] = values
        index = 0
        while index < total:
            filled = self.slot(values, index, element, depth, in_array=True)
            if filled < 0:
                if index - filled > total:
                    self.fail("a run of nulls past the array's end")
                index -= filled
            else:
                index += filled
        return object_id


def decode(data: bytes):
    """The root of a stream, with every reference resolved. Zero bytes may follow the end record."""
    return _Reader(data).run()


def decode_base64(text: str):
    try:
        raw = base64.b64decode(text, validate=True)
    except ValueError as error:
        raise NrbfError(f"not Base64: {error}") from None
    return decode(raw)


class Writer:
    """Writes a stream record by record, as freely as the format allows: the tests use it to make
    streams in forms that the game's own writer never produces."""

    def __init__(self, root=1):
        self.out = bytearray([HEADER])
        self.int32(root).int32(-1).int32(1).int32(0)

    def byte(self, value):
        self.out.append(value)
        return self

    def int32(self, value):
        self.out += struct.pack("<i", value)
        return self

    def uint32(self, value):
        self.out += struct.pack("<I", value)
        return self

    def boolean(self, value):
        return self.byte(1 if value else 0)

    def single(self, value):
        self.out += struct.pack("<f", value)
        return self

    def text(self, value):
        raw = value.encode("utf-8")
        length = len(raw)
        while True:
            part = length & 0x7F
            length >>= 7
            self.byte(part | (0x80 if length else 0))
            if not length:
                break
        self.out += raw
        return self

    def library(self, library_id, name):
        return self.byte(BINARY_LIBRARY).int32(library_id).text(name)

    def _members(self, members):
        # members: (name, binary type, extra info) with extra info a primitive code, a class name, or
        # a (class name, library id) pair.
        for name, _, _ in members:
            self.text(name)
        for _, kind, _ in members:
            self.byte(kind)
        for _, kind, info in members:
            if kind in (T_PRIMITIVE, T_PRIMITIVE_ARRAY):
                self.byte(info)
            elif kind == T_SYSTEM_CLASS:
                self.text(info)
            elif kind == T_CLASS:
                self.text(info[0]).int32(info[1])
        return self

    def user_class(self, object_id, name, members, library_id):
        self.byte(CLASS_WITH_MEMBERS_AND_TYPES).int32(object_id).text(name).int32(len(members))
        return self._members(members).int32(library_id)

    def system_class(self, object_id, name, members):
        self.byte(SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES).int32(object_id).text(name).int32(len(members))
        return self._members(members)

    def class_with_id(self, object_id, metadata_id):
        return self.byte(CLASS_WITH_ID).int32(object_id).int32(metadata_id)

    def string(self, object_id, value):
        return self.byte(BINARY_OBJECT_STRING).int32(object_id).text(value)

    def reference(self, object_id):
        return self.byte(MEMBER_REFERENCE).int32(object_id)

    def null(self):
        return self.byte(OBJECT_NULL)

    def nulls(self, count):
        """A run of nulls in its short form below 256, its long form otherwise."""
        if count < 256:
            return self.byte(OBJECT_NULL_MULTIPLE_256).byte(count)
        return self.byte(OBJECT_NULL_MULTIPLE).int32(count)

    def class_array(self, object_id, length, kind, info):
        self.byte(BINARY_ARRAY).int32(object_id).byte(0).int32(1).int32(length).byte(kind)
        if kind == T_CLASS:
            return self.text(info[0]).int32(info[1])
        if kind == T_SYSTEM_CLASS:
            return self.text(info)
        return self

    def string_array(self, object_id, length):
        return self.byte(ARRAY_SINGLE_STRING).int32(object_id).int32(length)

    def end(self, padding=0):
        self.byte(MESSAGE_END)
        self.out += bytes(padding)
        return bytes(self.out)


def _show(value, indent=0, seen=None):
    seen = set() if seen is None else seen
    pad = "  " * indent
    if isinstance(value, Obj):
        if id(value) in seen:
            return f"<{value.name} again>"
        seen.add(id(value))
        lines = [f"{value.name}"]
        for name, member in value.members.items():
            lines.append(f"{pad}  {name}: {_show(member, indent + 1, seen)}")
        return "\n".join(lines)
    if isinstance(value, list):
        if not value:
            return "[]"
        return "\n".join(["["] + [f"{pad}  {_show(v, indent + 1, seen)}" for v in value] + [f"{pad}]"])
    return repr(value)


def main(argv):
    if len(argv) < 2:
        print("usage: nrbf.py [--base64] FILE", file=sys.stderr)
        return 2
    as_text = argv[1] == "--base64"
    path = argv[2] if as_text else argv[1]
    with open(path, "rb") as source:
        data = source.read()
    try:
        root = decode_base64(data.decode("ascii").strip()) if as_text else decode(data)
    except NrbfError as error:
        print(f"unreadable: {error}", file=sys.stderr)
        return 1
    print(_show(root))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
