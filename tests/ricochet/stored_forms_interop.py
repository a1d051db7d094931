#!/usr/bin/env python3
"""The two stored Ricochet entries against the independent reader in tools/nrbf, both ways: what the game
writes, that reader must decode to the values the game held; what another writer puts down in forms the
game never writes (forward references, repeated class records, runs of nulls, trailing zeros), the game
must read; a damaged stream, both readers must refuse; and of the fuzzers' finds, what the game reads must
be a stream the other reader reads too.

Usage: stored_forms_interop.py STORED_FORMS_TOOL ASSETS_DIR
"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "nrbf"))
import nrbf  # noqa: E402
from nrbf import (Obj, Writer, P_BOOLEAN, P_INT32, P_SINGLE, P_UINT32, T_CLASS, T_PRIMITIVE,  # noqa: E402
                  T_STRING, T_STRING_ARRAY, T_SYSTEM_CLASS)

TOOL, ASSETS = None, None
LIB = "Another.Writer, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null"
SYSTEM = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"


def run_tool(command, path):
    done = subprocess.run([TOOL, ASSETS, command, path], capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout, done.stderr


def list_of(element):
    argument = f"System.String, {SYSTEM}" if element is None else f"{element}, {LIB}"
    return f"System.Collections.Generic.List`1[[{argument}]]"


def int32(name):
    return (name, T_PRIMITIVE, P_INT32)


def text(name):
    return (name, T_STRING, None)


def user(name, class_name):
    return (name, T_CLASS, (class_name, 2))


# ---- the game's streams, through the independent reader ----

def match(case, decoded, expected, path="root"):
    """Fails the case unless the decoded value holds exactly what the game's dump of its record says."""
    if isinstance(expected, dict) and "$dictionary" in expected:
        case.assertIsInstance(decoded, Obj, path)
        case.assertTrue(decoded.name.startswith("System.Collections.Generic.Dictionary`2[["), path)
        pairs = decoded.get("KeyValuePairs") or []
        case.assertEqual(sorted([p["key"], p["value"]] for p in pairs), sorted(expected["$dictionary"]), path)
        case.assertEqual(decoded["HashSize"] == 0, not pairs, path)
    elif isinstance(expected, dict):
        case.assertIsInstance(decoded, Obj, path)
        case.assertEqual(decoded.name, expected["$class"], path)
        case.assertIsNotNone(decoded.library, path)
        # The members, in the order the class declares them.
        case.assertEqual(list(decoded.members), [k for k in expected if k != "$class"], path)
        for name in decoded.members:
            match(case, decoded[name], expected[name], f"{path}.{name}")
    elif isinstance(expected, list):
        if isinstance(decoded, Obj):
            case.assertTrue(decoded.name.startswith("System.Collections.Generic.List`1[["), path)
            case.assertIsNone(decoded.library, path)
            if expected and isinstance(expected[0], dict):
                case.assertTrue(decoded.name.startswith(f"System.Collections.Generic.List`1[[{expected[0]['$class']}, "))
            items, size = decoded["_items"], decoded["_size"]
            case.assertTrue(0 <= size <= len(items), path)
            case.assertTrue(all(item is None for item in items[size:]), path)
            decoded = items[:size]
        case.assertIsInstance(decoded, list, path)
        case.assertEqual(len(decoded), len(expected), path)
        for index, (got, want) in enumerate(zip(decoded, expected)):
            match(case, got, want, f"{path}[{index}]")
    else:
        case.assertEqual(type(decoded), type(expected), path)
        case.assertEqual(decoded, expected, path)


class GameStreamsThroughTheIndependentReader(unittest.TestCase):
    def written(self, command):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stream.bin")
            code, out, err = run_tool(command, path)
            self.assertEqual(code, 0, err)
            with open(path, "rb") as stream:
                return stream.read(), json.loads(out)

    def test_full_player_record(self):
        data, expected = self.written("write-player")
        root = nrbf.decode(data)
        match(self, root, expected)
        # The record really is full: its lists are as long as the game made them.
        self.assertEqual(expected["m_stageRecords"][99]["m_level"], 100)
        self.assertGreaterEqual(len(expected["m_launcherInventory"]), 6)
        self.assertGreater(len(expected["m_normalAchievements"]), 40)
        self.assertTrue(any(a["<Reference>k__BackingField"] is None for a in expected["m_normalAchievements"]))
        # Every user class comes from one library, and the zero bytes a stored form may carry are allowed.
        self.assertEqual({o.library for o in walk(root) if o.library is not None}, {root.library})
        self.assertEqual(nrbf.decode(data + bytes(40)).name, "Ricochet.Player")

    def test_saved_classic_game(self):
        data, expected = self.written("write-level")
        match(self, nrbf.decode(data), expected)
        self.assertEqual(len(expected["m_rows"]), 8)
        self.assertTrue(all(len(row["m_columns"]) == 9 for row in expected["m_rows"]))


def walk(value, seen=None):
    seen = set() if seen is None else seen
    if isinstance(value, Obj):
        if id(value) in seen:
            return
        seen.add(id(value))
        yield value
        for member in value.members.values():
            yield from walk(member, seen)
    elif isinstance(value, list):
        for element in value:
            yield from walk(element, seen)


# ---- another writer's streams, through the game's reader ----

def other_player_stream():
    """A player record as another conforming writer might lay it out: every object after the one that
    refers to it, class records repeated by id, list arrays with spare capacity as runs of nulls (both
    forms), a string shared by two members, members the game's writer has but this one leaves out, and
    trailing zeros."""
    w = Writer(root=1)
    w.library(2, LIB)
    w.user_class(1, "Ricochet.Player", [
        text("m_uniqueId"), int32("m_tutorialStep"), int32("m_checkedDays"),
        ("m_itemInventory", T_SYSTEM_CLASS, list_of("Ricochet.Player+Item")),
        ("m_stageRecords", T_SYSTEM_CLASS, list_of("Ricochet.Player+Stage")),
        ("m_scoreRecords", T_SYSTEM_CLASS, list_of("Ricochet.Player+Score")),
        ("m_launcherInventory", T_SYSTEM_CLASS, list_of("Ricochet.Player+Launcher")),
        ("m_rewarded", T_SYSTEM_CLASS, list_of(None)),
        ("m_dailyAchievements", T_SYSTEM_CLASS, list_of("Ricochet.Player+Achievement")),
        ("m_isAssessment", T_PRIMITIVE, P_BOOLEAN), text("m_launcher")], 2)
    w.string(3, "5c2e8c3a-8f4d-4f8e-9a57-0b1e2d3c4f5a").int32(-1).int32(4)
    w.reference(10).reference(20).reference(30).reference(40).reference(50).reference(60)
    w.boolean(True).reference(70)

    def list_record(object_id, element, array_id, size):
        items = ("_items", T_STRING_ARRAY, None) if element is None else user("_items", element + "[]")
        w.system_class(object_id, list_of(element), [items, int32("_size"), int32("_version")])
        w.reference(array_id).int32(size).int32(size + 3)

    list_record(10, "Ricochet.Player+Item", 11, 2)
    w.class_array(11, 4, T_CLASS, ("Ricochet.Player+Item", 2)).reference(12).reference(13).nulls(2)
    w.user_class(12, "Ricochet.Player+Item", [text("m_refId"), int32("m_count"),
                                              user("<Reference>k__BackingField", "Ricochet.Data.Item")], 2)
    w.string(14, "bomb").int32(3).reference(15)
    w.class_with_id(13, 12).string(16, "part").int32(2).null()
    w.user_class(15, "Ricochet.Data.Item", [text("m_category"), text("m_type"), int32("m_price"),
                                            user("<Type>k__BackingField", "Ricochet.Data.ItemType"),
                                            text("Element+m_id")], 2)
    w.string(17, "Action").string(18, "Bomb").int32(100)
    w.user_class(19, "Ricochet.Data.ItemType", [int32("value__")], 2).int32(1)
    w.reference(14)

    list_record(20, "Ricochet.Player+Stage", 21, 3)
    w.class_array(21, 4, T_CLASS, ("Ricochet.Player+Stage", 2)).reference(22).reference(23).reference(24).null()
    w.user_class(22, "Ricochet.Player+Stage", [int32("m_level"), int32("m_result")], 2).int32(1).int32(3)
    w.class_with_id(23, 22).int32(2).int32(0)
    w.class_with_id(24, 22).int32(3).int32(2)

    list_record(30, "Ricochet.Player+Score", 31, 1)
    w.class_array(31, 1, T_CLASS, ("Ricochet.Player+Score", 2)).reference(32)
    w.user_class(32, "Ricochet.Player+Score", [text("m_type"), ("m_score", T_PRIMITIVE, P_UINT32),
                                               ("m_cumulativeScore", T_PRIMITIVE, P_UINT32), int32("m_level")], 2)
    w.string(33, "classic").uint32(4000000000).uint32(17).int32(55)

    list_record(40, "Ricochet.Player+Launcher", 41, 2)
    w.class_array(41, 258, T_CLASS, ("Ricochet.Player+Launcher", 2)).reference(42).reference(43).nulls(256)
    w.user_class(42, "Ricochet.Player+Launcher", [text("m_typeId"), text("m_shipId"), int32("m_upgrade"),
                                                  user("<Reference>k__BackingField", "Ricochet.Data.Ship")], 2)
    w.reference(70).string(44, "falcon_3").int32(3).reference(45)
    w.class_with_id(43, 42).string(46, "hawk").string(47, "hawk_1").int32(1).null()
    w.user_class(45, "Ricochet.Data.Ship", [text("m_type"), ("m_ability", T_PRIMITIVE, P_SINGLE),
                                            int32("m_upgrade"),
                                            user("<Category>k__BackingField", "Ricochet.Data.ShipCategory"),
                                            text("Element+m_id")], 2)
    w.reference(70).single(0.625).int32(3)
    w.user_class(48, "Ricochet.Data.ShipCategory", [int32("value__")], 2).int32(2)
    w.reference(44)

    list_record(50, None, 51, 2)
    w.string_array(51, 5).string(52, "bonus_1").string(53, "daily_3").nulls(3)

    list_record(60, "Ricochet.Player+Achievement", 61, 2)
    w.class_array(61, 2, T_CLASS, ("Ricochet.Player+Achievement", 2)).reference(62).reference(64)
    w.user_class(62, "Ricochet.Player+Achievement", [
        text("m_id"), int32("m_point"), user("m_state", "Ricochet.Player+Achievement+State"),
        user("<Reference>k__BackingField", "Ricochet.Data.Achievement"),
        ("<IsUpdated>k__BackingField", T_PRIMITIVE, P_BOOLEAN)], 2)
    w.string(63, "daily_a").int32(1)
    w.user_class(65, "Ricochet.Player+Achievement+State", [int32("value__")], 2).int32(2)
    w.null().boolean(True)
    w.class_with_id(64, 62).string(66, "daily_b").int32(0).class_with_id(67, 65).int32(3).null().boolean(False)

    w.string(70, "falcon")
    return w.end(padding=32)


OTHER_PLAYER = {
    "m_uniqueId": "5c2e8c3a-8f4d-4f8e-9a57-0b1e2d3c4f5a",
    "m_userId": None,
    "m_tutorialStep": -1,
    "m_checkedDays": 4,
    "m_itemInventory": [
        {"m_refId": "bomb", "m_count": 3, "<Reference>k__BackingField": {
            "m_category": "Action", "m_type": "Bomb", "m_icon": None, "m_price": 100,
            "<Category>k__BackingField": {"value__": 0}, "<Type>k__BackingField": {"value__": 1},
            "Element+m_id": "bomb"}},
        {"m_refId": "part", "m_count": 2, "<Reference>k__BackingField": None}],
    "m_stageRecords": [{"m_level": 1, "m_result": 3}, {"m_level": 2, "m_result": 0}, {"m_level": 3, "m_result": 2}],
    "m_scoreRecords": [{"m_type": "classic", "m_score": 4000000000, "m_cumulativeScore": 17, "m_level": 55}],
    "m_launcherInventory": [
        {"m_typeId": "falcon", "m_shipId": "falcon_3", "m_upgrade": 3, "<Reference>k__BackingField": {
            "m_type": "falcon", "m_ability": 0.625, "m_upgrade": 3,
            "<Category>k__BackingField": {"value__": 2}, "Element+m_id": "falcon_3"}},
        {"m_typeId": "hawk", "m_shipId": "hawk_1", "m_upgrade": 1, "<Reference>k__BackingField": None}],
    "m_claimedRecord": {"$dictionary": []},
    "m_rewarded": ["bonus_1", "daily_3"],
    "m_normalAchievements": [],
    "m_dailyAchievements": [
        {"m_id": "daily_a", "m_point": 1, "m_state": {"value__": 2}, "<Reference>k__BackingField": None,
         "<IsUpdated>k__BackingField": True},
        {"m_id": "daily_b", "m_point": 0, "m_state": {"value__": 3}, "<Reference>k__BackingField": None,
         "<IsUpdated>k__BackingField": False}],
    "m_weeklyAchievements": [],
    "m_isAssessment": True,
    "m_launcher": "falcon",
}


def level_stream(rows_capacity=300, second_row=11, library=2, minor=0, bool_byte=1,
                 duplicate_string=False, metadata=200, run=None, param_length=None):
    """A saved classic game from another writer: two rows; the first row's slots each a full class record
    or a repeat by id, the second's inline; a slot parameter referred to before it is written; the rows'
    list with a long run of nulls in its spare capacity; trailing zeros. The arguments damage it."""
    w = Writer(root=1)
    w.out[13:17] = minor.to_bytes(4, "little")
    w.library(2, LIB)
    rows = list_of("Marmote.MereJoy.Tessel.Level+Row")
    w.user_class(1, "Marmote.MereJoy.Tessel.Level", [
        ("m_rows", T_SYSTEM_CLASS, rows), int32("m_additionalBalls"), int32("m_scrollPos"), int32("m_phase"),
        int32("m_score"), ("<IsStored>k__BackingField", T_PRIMITIVE, P_BOOLEAN)], library)
    w.reference(5).int32(7).int32(-1).int32(44).int32(9870).byte(bool_byte)
    w.system_class(5, rows, [user("_items", "Marmote.MereJoy.Tessel.Level+Row[]"), int32("_size"),
                             int32("_version")])
    w.reference(6).int32(2).int32(2)
    w.class_array(6, rows_capacity, T_CLASS, ("Marmote.MereJoy.Tessel.Level+Row", 2))
    w.reference(10).reference(second_row).nulls(run if run is not None else rows_capacity - 2)
    for row, array in ((10, 20), (11, 21)):
        if row == 10:
            w.user_class(row, "Marmote.MereJoy.Tessel.Level+Row",
                         [user("m_columns", "Marmote.MereJoy.Tessel.Level+Slot[]")], 2)
        else:
            w.class_with_id(row, 10)
        w.reference(array)
    slot = [int32("m_cell"), int32("m_durability"), text("m_param")]
    w.class_array(20, 9, T_CLASS, ("Marmote.MereJoy.Tessel.Level+Slot", 2))
    for column in range(9):
        w.reference(200 + column)
    for column in range(9):
        if column == 0:
            w.user_class(200, "Marmote.MereJoy.Tessel.Level+Slot", slot, 2)
        else:
            w.class_with_id(200 + column, 200)
        w.int32(2).int32(10 + column)
        w.reference(400) if column == 4 else w.null()
    w.class_array(21, 9, T_CLASS, ("Marmote.MereJoy.Tessel.Level+Slot", 2))
    for column in range(9):
        w.class_with_id(300 + column, metadata).int32(column % 3).int32(column).null()
    if param_length is not None:
        w.byte(nrbf.BINARY_OBJECT_STRING).int32(400).out.extend(param_length)
    else:
        w.string(400 if not duplicate_string else 300, "warp_b")
    return w.end(padding=16)


OTHER_LEVEL = {
    "m_additionalBalls": 7, "m_scrollPos": -1, "m_phase": 44, "m_score": 9870, "<IsStored>k__BackingField": True,
    "m_rows": [
        {"m_columns": [{"m_cell": 2, "m_durability": 10 + c, "m_param": "warp_b" if c == 4 else None}
                       for c in range(9)]},
        {"m_columns": [{"m_cell": c % 3, "m_durability": c, "m_param": None} for c in range(9)]}],
}


def contains(case, got, expected, path="root"):
    """Fails the case unless got holds every value that expected names."""
    if isinstance(expected, dict):
        for key, value in expected.items():
            case.assertIn(key, got, path)
            contains(case, got[key], value, f"{path}.{key}")
    elif isinstance(expected, list):
        case.assertEqual(len(got), len(expected), path)
        for index, (g, e) in enumerate(zip(got, expected)):
            contains(case, g, e, f"{path}[{index}]")
    else:
        case.assertEqual(got, expected, path)


class OtherWritersThroughTheGamesReader(unittest.TestCase):
    def read(self, command, data):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stream.bin")
            with open(path, "wb") as stream:
                stream.write(data)
            return run_tool(command, path)

    def test_player_record(self):
        data = other_player_stream()
        self.assertEqual(nrbf.decode(data)["m_launcher"], "falcon")
        code, out, err = self.read("read-player", data)
        self.assertEqual(code, 0, err)
        contains(self, json.loads(out), OTHER_PLAYER)

    def test_saved_classic_game(self):
        data = level_stream()
        self.assertEqual(len(nrbf.decode(data)["m_rows"]["_items"]), 300)
        code, out, err = self.read("read-level", data)
        self.assertEqual(code, 0, err)
        contains(self, json.loads(out), OTHER_LEVEL)

    def test_damaged_streams_are_refused_by_both_readers(self):
        whole = level_stream()
        cases = {
            "cut short": whole[:len(whole) // 2],
            "a reference to no object": level_stream(second_row=99),
            "a string where a row belongs": level_stream(second_row=400),
            "a class of no library": level_stream(library=9),
            "another format version": level_stream(minor=1),
            "a boolean of 2": level_stream(bool_byte=2),
            "two objects of one id": level_stream(duplicate_string=True),
            "a class repeated from no class": level_stream(metadata=555),
            "a run of nulls past the array's end": level_stream(run=299),
            "a string length beyond 31 bits": level_stream(param_length=bytes([0x81, 0x80, 0x80, 0x80, 0x10]) + b"x"),
        }
        for what, data in cases.items():
            with self.subTest(what):
                with self.assertRaises(nrbf.NrbfError):
                    nrbf.decode(data)
                code, _, _ = self.read("read-level", data)
                self.assertEqual(code, 1)
        with self.assertRaises(nrbf.NrbfError):
            nrbf.decode(whole + b"\x01")  # a stored form may end in zeros only

    def test_every_fuzz_find_the_game_reads_is_a_well_formed_stream(self):
        finds = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fuzz_finds")
        for kind, command in (("player", "read-player"), ("level", "read-level")):
            folder = os.path.join(finds, kind)
            for name in sorted(os.listdir(folder)):
                with self.subTest(f"{kind}/{name}"):
                    path = os.path.join(folder, name)
                    code, _, _ = run_tool(command, path)
                    self.assertIn(code, (0, 1))
                    if code == 0:
                        with open(path, "rb") as stream:
                            nrbf.decode(stream.read())


if __name__ == "__main__":
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    TOOL, ASSETS = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
