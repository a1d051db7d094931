/*
 * Builds level streams in the .NET binary serialization format byte by byte and feeds them to the
 * level reader, then checks saving and loading through the store. Stream appends the primitive
 * pieces, Build strings them into one complete level whose variable values come from Fields, and
 * the tests read that stream whole, damaged or cut. Ids tie the records together, and a record may
 * name an id that is defined only later in the stream.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/support/base64.h"
#include "ricochet/data/level.h"
#include "ricochet/data/nrbf/format.h"
#include "ricochet/fixture.h"

namespace Marmote::MereJoy::Tessel {
namespace {

using Ricochet::Nrbf::FormatError;

// Writes records by hand, the way another conforming writer might: forward references, a class record
// repeated in full, runs of nulls in a list's spare capacity, slot objects written inline.
class Stream {
 public:
  // Keeps the low eight bits and returns the stream, so that calls can be chained in record order.
  Stream& Byte(int value) {
    bytes.push_back(static_cast<char>(value));
    return *this;
  }
  // The format is little-endian; the bytes are copied as they lie in memory.
  Stream& Int(std::int32_t value) {
    char raw[4];
    std::memcpy(raw, &value, 4);
    bytes.append(raw, 4);
    return *this;
  }
  // The length goes into a single byte, which holds for texts up to 127 bytes; from 128 on, the
  // top bit would announce a further length byte.
  Stream& Text(const std::string& text) {
    Byte(static_cast<int>(text.size()));
    bytes += text;
    return *this;
  }
  // Record type 9 refers to an object by its id.
  Stream& Ref(std::int32_t id) { return Byte(9).Int(id); }
  std::string bytes;
};

const std::string kLib = "Pentacade.Ricochet";
const std::string kRowList =
    "System.Collections.Generic.List`1[[Marmote.MereJoy.Tessel.Level+Row, Pentacade.Ricochet]]";

// The defaults make a readable stream, so a test changes one field to get one defect.
struct Fields {
  std::int32_t balls = 3, scroll = 0, phase = 2, score = 40;
  std::int32_t durability = 5;
  int slotsInSecondRow = 9;
  std::int32_t secondRowRef = 11;
};

std::string Build(const Fields& f) {
  Stream s;
  // Stream header: root object 1, header id -1, format version 1.0. Record 12 then gives library
  // id 2 its name.
  s.Byte(0).Int(1).Int(-1).Int(1).Int(0);
  s.Byte(12).Int(2).Text(kLib);
  s.Byte(5).Int(1).Text("Marmote.MereJoy.Tessel.Level").Int(6);
  for (const char* name :
       {"m_rows", "m_additionalBalls", "m_scrollPos", "m_phase", "m_score", "<IsStored>k__BackingField"})
    s.Text(name);
  // One type byte per member, then the extra information in the same order: the list's class name,
  // 8 for each 32-bit integer, 1 for the boolean, and last the library id.
  s.Byte(3).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0);
  s.Text(kRowList).Byte(8).Byte(8).Byte(8).Byte(8).Byte(1).Int(2);
  s.Ref(5).Int(f.balls).Int(f.scroll).Int(f.phase).Int(f.score).Byte(1);
  // The list of rows, with spare capacity.
  s.Byte(4).Int(5).Text(kRowList).Int(3).Text("_items").Text("_size").Text("_version").Byte(4).Byte(0).Byte(0);
  s.Text("Marmote.MereJoy.Tessel.Level+Row[]").Int(2).Byte(8).Byte(8);
  s.Ref(6).Int(2).Int(2);
  // The array has eight places and two rows: two references, then record 13 fills the remaining
  // six with nulls.
  s.Byte(7).Int(6).Byte(0).Int(1).Int(8).Byte(4).Text("Marmote.MereJoy.Tessel.Level+Row").Int(2);
  s.Ref(10).Ref(f.secondRowRef).Byte(13).Byte(6);
  // Two rows, each with its class record in full.
  for (int row : {10, 11}) {
    s.Byte(5).Int(row).Text("Marmote.MereJoy.Tessel.Level+Row").Int(1).Text("m_columns").Byte(4);
    s.Text("Marmote.MereJoy.Tessel.Level+Slot[]").Int(2).Int(2);
    s.Ref(row + 10);
  }
  for (int array : {20, 21}) {
    int count = array == 20 ? 9 : f.slotsInSecondRow;
    s.Byte(7).Int(array).Byte(0).Int(1).Int(count).Byte(4).Text("Marmote.MereJoy.Tessel.Level+Slot").Int(2);
    for (int i = 0; i < count; ++i) {
      // Slot ids are 200 to 208 for the first row and start at 210 for the second. Slot 200 alone
      // has a full class record; the others name 200 to take over its layout.
      std::int32_t id = array * 10 + i;
      if (array == 20 && i == 0) {
        s.Byte(5).Int(id).Text("Marmote.MereJoy.Tessel.Level+Slot").Int(3).Text("m_cell").Text("m_durability");
        s.Text("m_param").Byte(0).Byte(0).Byte(1).Byte(8).Byte(8).Int(2);
        s.Int(1).Int(f.durability).Byte(6).Int(9000).Text("warp");
      } else {
        s.Byte(1).Int(id).Int(200).Int(0).Int(0).Byte(10);
      }
    }
  }
  s.Byte(11);
  return s.bytes;
}

class StoredLevel : public Ricochet::testing::RicochetWorld {};

TEST_F(StoredLevel, ReadsAStreamOfAnotherConformingWriter) {
  auto level = Level::FromBytes(Build({}));
  ASSERT_EQ(level->MaxRow(), 2);
  EXPECT_EQ(level->GetSlot(0, 0)->m_cell, 1);
  EXPECT_EQ(level->GetSlot(0, 0)->m_durability, 5);
  EXPECT_EQ(level->GetSlot(0, 0)->m_param, "warp");
  EXPECT_EQ(level->GetSlot(1, 8)->m_cell, 0);
  EXPECT_EQ(level->m_additionalBalls, 3);
  EXPECT_EQ(level->m_phase, 2);
  EXPECT_EQ(level->m_score, 40);
  EXPECT_TRUE(level->IsStored);
}

TEST_F(StoredLevel, RefusesDamagedOrHostileStreams) {
  struct Case {
    const char* what = nullptr;
    Fields fields;
  };
  Fields dangling, wrongType, shortRow, negative, phase, balls, scroll;
  // No record in the stream has id 99.
  dangling.secondRowRef = 99;
  wrongType.secondRowRef = 200;  // a slot, where a row belongs
  shortRow.slotsInSecondRow = 8;
  negative.durability = -1;
  phase.phase = 0;
  balls.balls = 1 << 30;
  scroll.scroll = 500;
  for (const Case& c : {Case{"dangling id", dangling}, Case{"wrong type", wrongType}, Case{"8 slots", shortRow},
                        Case{"negative durability", negative}, Case{"phase 0", phase}, Case{"absurd balls", balls},
                        Case{"scroll outside", scroll}})
    EXPECT_THROW(Level::FromBytes(Build(c.fields)), FormatError) << c.what;
  std::string whole = Build({});
  // A string length whose fifth byte holds bits past the 31 the format allows: they must not vanish.
  std::string overlong = whole;
  // The five length bytes encode 4 plus 0x10 shifted left by 28, which is 2 to the power of 32.
  // Kept in 32 bits, that would shrink back to 4 and "warp" would read as a good text.
  overlong.replace(overlong.find("\x04warp"), 5, std::string("\x84\x80\x80\x80\x10warp", 9));
  EXPECT_THROW(Level::FromBytes(overlong), FormatError);
  // Texts are UTF-8; a stray byte, an overlong form or a surrogate makes the stream unreadable.
  for (const char* bad : {"\xff"
                          "arp",
                          "\xc0\xafrp", "\xed\xa0\x80p"}) {
    std::string garbled = whole;
    garbled.replace(garbled.find("warp"), 4, bad);
    EXPECT_THROW(Level::FromBytes(garbled), FormatError) << bad;
  }
  std::string accented = whole;
  accented.replace(accented.find("warp"), 4, "w\xc3\xa9p");
  EXPECT_EQ(Level::FromBytes(accented)->GetSlot(0, 0)->m_param, "w\xc3\xa9p");
  // The cuts fall in the header, in the middle, and just before the closing record, which is a
  // single byte.
  for (size_t cut : {size_t{5}, whole.size() / 2, whole.size() - 1})
    EXPECT_THROW(Level::FromBytes(whole.substr(0, cut)), FormatError) << cut;
}

TEST_F(StoredLevel, SavedClassicGameKeepsRowsScrollPhaseScoreAndBalls) {
  // The last text line becomes row 0: the 4 of the first line is found in row 1 and the key in row
  // 0.
  LevelData asset = LevelData::Parse("mode classic\nrows\n1:4 . . . . . . . .\n. 2:9:key . . . . . . .\n", "t");
  auto level = asset.Instantiate();
  level->m_scrollPos = 1;
  level->m_phase = 12;
  level->m_score = 3456;
  level->AddBall(4);
  Level::Save(*level);
  EXPECT_TRUE(Level::HasSavedLevel());
  auto restored = Level::Load();
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->MaxRow(), 2);
  EXPECT_EQ(restored->GetSlot(1, 0)->m_durability, 4);
  EXPECT_EQ(restored->GetSlot(0, 1)->m_param, "key");
  EXPECT_EQ(restored->m_scrollPos, 1);
  EXPECT_EQ(restored->m_phase, 12);
  EXPECT_EQ(restored->m_score, 3456);
  EXPECT_EQ(restored->m_additionalBalls, 4);
  // A restored slot carries its data only; no entity is set.
  EXPECT_FALSE(restored->GetSlot(1, 0)->m_entity);
  Level::ClearSavedLevel();
  EXPECT_FALSE(Level::HasSavedLevel());
  EXPECT_EQ(Level::Load(), nullptr);
}

TEST_F(StoredLevel, AnUnreadableEntryGivesNone) {
  // Load answers null where FromBytes throws, and the reason goes to the log.
  store->SetString(Level::FILE_NAME, engine::Base64Encode(Build({.phase = 0})));
  EXPECT_EQ(Level::Load(), nullptr);
  EXPECT_TRUE(Logged("a phase below 1"));
  // None of these characters belongs to the Base64 alphabet.
  store->SetString(Level::FILE_NAME, "@@@@");
  EXPECT_EQ(Level::Load(), nullptr);
}

}  // namespace
}  // namespace Marmote::MereJoy::Tessel
