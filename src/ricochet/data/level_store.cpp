// The stored form of a classic game in progress: the runtime level's object graph in the binary format.
#include "engine/support/base64.h"
#include "framework/core/context.h"
#include "framework/core/log.h"
#include "platform/preferences.h"
#include "ricochet/data/level.h"
#include "ricochet/data/nrbf/lists.h"
#include "ricochet/data/nrbf/names.h"
#include "ricochet/data/nrbf/view.h"
#include "ricochet/data/nrbf/writer.h"

namespace Marmote::MereJoy::Tessel {
namespace {

using namespace Ricochet::Nrbf;

// ToBytes records these class names and FromBytes asks for the same ones, so changing one here
// changes what an existing save is matched against. The plus sign marks a class nested in Level.
constexpr const char* kLevel = "Marmote.MereJoy.Tessel.Level";
constexpr const char* kRow = "Marmote.MereJoy.Tessel.Level+Row";
constexpr const char* kSlot = "Marmote.MereJoy.Tessel.Level+Slot";
// More extra balls or rows than any play reaches: such a record is damaged, not a game to resume.
constexpr std::int32_t kMaxBalls = 100000;
constexpr std::int32_t kMaxRows = 100000;

// Built once, on first use. ToBytes writes its values without naming them, so this member order
// must match the order of its writes: rows, extra balls, scroll position, phase, score, stored
// flag.
const ClassLayout& LevelLayout() {
  static const ClassLayout layout =
      UserLayout(kLevel, {{"m_rows", MemberType::System(ListName(UserTypeArgument(kRow)))},
                          {"m_additionalBalls", MemberType::Of(Primitive::Int32)},
                          {"m_scrollPos", MemberType::Of(Primitive::Int32)},
                          {"m_phase", MemberType::Of(Primitive::Int32)},
                          {"m_score", MemberType::Of(Primitive::Int32)},
                          {"<IsStored>k__BackingField", MemberType::Of(Primitive::Boolean)}});
  return layout;
}
const ClassLayout& RowLayout() {
  static const ClassLayout layout = UserLayout(kRow, {{"m_columns", UserClass(std::string(kSlot) + "[]")}});
  return layout;
}
const ClassLayout& SlotLayout() {
  static const ClassLayout layout = UserLayout(kSlot, {{"m_cell", MemberType::Of(Primitive::Int32)},
                                                       {"m_durability", MemberType::Of(Primitive::Int32)},
                                                       {"m_param", MemberType::Text()}});
  return layout;
}

}  // namespace

// Opens the root record with id 1, then hands over one value per layout member. The row list, the
// slot arrays and the slots are references, each filled in by a callback that is given the id of
// its own record.
std::string Level::ToBytes() const {
  Writer writer(kLibraryName);
  writer.ClassRecord(1, LevelLayout());
  WriteObjectList(writer, kRow, m_rows, [](Writer& w, std::int32_t id, const std::shared_ptr<Row>& row) {
    w.ClassRecord(id, RowLayout());
    // m_rows owns the row, so this raw pointer stays valid as long as the level is not changed
    // before Finish returns.
    const Row* held = row.get();
    w.Reference([held](Writer& aw, std::int32_t arrayId) {
      aw.ClassArray(arrayId, static_cast<std::int32_t>(held->m_columns.size()), UserClass(kSlot));
      for (const auto& slot : held->m_columns)
        aw.Reference([slot](Writer& sw, std::int32_t slotId) {
          sw.ClassRecord(slotId, SlotLayout());
          sw.Int32(slot->m_cell);
          sw.Int32(slot->m_durability);
          // An empty parameter is written as a null, not as an empty string; FromBytes reads the
          // member back with StringOr.
          sw.Text(slot->m_param.empty() ? nullptr : &slot->m_param);
        });
    });
  });
  writer.Int32(m_additionalBalls);
  writer.Int32(m_scrollPos);
  writer.Int32(m_phase);
  writer.Int32(m_score);
  writer.Boolean(IsStored);
  return writer.Finish();
}

// Rebuilds a level from the parsed graph, checking values as it copies them. The graph's text
// points into bytes, so the caller must keep them alive for the whole call. The level is handed
// out only after the last check has passed.
std::unique_ptr<Level> Level::FromBytes(std::string_view bytes) {
  Graph graph = Parse({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  View v(graph);
  const Record& root = v.Root(kLevel);
  View::Visit visit(v, root);
  auto level = std::make_unique<Level>();
  for (const Record* row : ReadObjectList(v, root, "m_rows", kRow)) {
    View::Visit inner(v, *row);
    auto line = std::make_shared<Row>();
    const Value* columns = v.Member(*row, "m_columns");
    const Record* array = columns ? v.Array(*columns) : nullptr;
    // The loop below dereferences array, so it relies on Fail not returning. A null pointer and a
    // wrong length both end here.
    if (!array || array->values.size() != static_cast<size_t>(LevelData::MAX_COLUMN))
      View::Fail("a row without 9 slots");
    for (const Value& value : array->values) {
      const Record* slot = v.Object(value, kSlot);
      if (!slot) View::Fail("a null slot");
      auto copy = std::make_shared<Slot>();
      copy->m_cell = v.Int32(*slot, "m_cell");
      copy->m_durability = v.Int32(*slot, "m_durability");
      copy->m_param = v.StringOr(*slot, "m_param");
      if (copy->m_cell < 0) View::Fail("a negative cell id");
      if (copy->m_durability < 0) View::Fail("a negative durability");
      line->m_columns.push_back(std::move(copy));
    }
    // Tested before the push, so the 100000th row is still accepted and the next one fails.
    if (level->m_rows.size() >= static_cast<size_t>(kMaxRows)) View::Fail("too many rows");
    level->m_rows.push_back(std::move(line));
  }
  level->m_additionalBalls = v.Int32(root, "m_additionalBalls");
  level->m_scrollPos = v.Int32(root, "m_scrollPos");
  level->m_phase = v.Int32(root, "m_phase", 1);
  level->m_score = v.Int32(root, "m_score");
  level->IsStored = v.Boolean(root, "<IsStored>k__BackingField");
  if (level->m_score < 0) View::Fail("a negative score");
  if (level->m_phase < 1) View::Fail("a phase below 1");
  if (level->m_additionalBalls < 0 || level->m_additionalBalls > kMaxBalls) View::Fail("an absurd ball count");
  // Both ends of the range are allowed. MaxRow is asked of the level being built, so this check
  // comes after its rows are filled in.
  if (level->m_scrollPos < -LevelData::FIELD_ROW || level->m_scrollPos > level->MaxRow())
    View::Fail("a scroll position outside the level");
  return level;
}

// Base64 turns the binary record into text that a string preference can hold. Without a preference
// store the call does nothing.
void Level::Save(const Level& level) {
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences())
    store->SetString(FILE_NAME, engine::Base64Encode(level.ToBytes()));
}

// Null means there is no game to resume: no store, no stored text, or a record that cannot be
// decoded or read. In the last case the error is logged and the stored text is left in place.
std::unique_ptr<Level> Level::Load() {
  platform::PreferenceStore* store = QIB::Sys::Context::Preferences();
  std::string stored = store ? store->GetString(FILE_NAME, "") : std::string();
  if (stored.empty()) return nullptr;
  try {
    auto bytes = engine::Base64Decode(stored);
    // Thrown inside the try so that bad Base64 takes the same way out as a bad record: logged,
    // then null.
    if (!bytes) throw FormatError("The input is not a valid Base-64 string.");
    return FromBytes({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
  } catch (const FormatError& error) {
    QIB::Log::Error(error.what());
    return nullptr;
  }
}

// Looks only for the key and decodes nothing, so true does not promise that Load will return a
// level.
bool Level::HasSavedLevel() {
  platform::PreferenceStore* store = QIB::Sys::Context::Preferences();
  return store && store->HasKey(FILE_NAME);
}

void Level::ClearSavedLevel() {
  if (platform::PreferenceStore* store = QIB::Sys::Context::Preferences()) store->DeleteKey(FILE_NAME);
}

}  // namespace Marmote::MereJoy::Tessel
