/*
 * Keeps the ball-drop profile in one object for the whole process and moves it to and from a JSON
 * text held by Storage. Reading goes through small helpers that change a member only when the JSON
 * value fits, so one damaged member does not cost the rest. ReadFromLocal then judges the saved
 * game as a unit, corrects the skin, makes the result live and brings its version up to date. Save
 * writes the live object whatever instance the caller holds, so changes belong on Instance().
 */
#include "ball_drop/data/game_user.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "ball_drop/data/storage.h"
#include "ball_drop/data/tables.h"

namespace ball_drop {
namespace {

using nlohmann::ordered_json;

// Writes the member names that ReadCell looks for.
ordered_json Cell(const ColRow& cell) {
  return ordered_json{{"x", cell.x}, {"y", cell.y}};
}

// Reads member name of object into out when it is there and of a fitting kind.
template <class T>
void Take(const ordered_json& object, const char* name, T& out) {
  auto found = object.find(name);
  if (found == object.end()) return;
  try {
    // Read into a local first, so that a throw leaves out as it was.
    T value = found->template get<T>();
    out = value;
  } catch (const nlohmann::json::exception&) {
    // A member of the wrong kind keeps its default, as a missing one does.
  }
}

// Whole numbers: a decimal in a whole-number member counts as damaged, as does one out of range.
template <class T>
void TakeWhole(const ordered_json& object, const char* name, T& out) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_number_integer()) return;
  // The parser marks whole numbers without a minus sign as unsigned. Comparing them as 64-bit
  // unsigned keeps huge values from wrapping: 3000000000 for a 32-bit member is above 2147483647,
  // so the default stays.
  if (found->is_number_unsigned()) {
    auto value = found->get<std::uint64_t>();
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())) out = static_cast<T>(value);
    return;
  }
  auto value = found->get<std::int64_t>();
  // Negative numbers from a parsed text come this way, such as the -1 of bestRecord.
  if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max()) out = static_cast<T>(value);
}

// Accepts 3 as well as 3.0, where TakeWhole refuses the decimal form.
void TakeFloat(const ordered_json& object, const char* name, float& out) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_number()) return;
  double value = found->get<double>();
  if (std::isfinite(value)) out = static_cast<float>(value);
}

// A coordinate that cannot be read stays 0, which CellFits accepts as the first column or row.
ColRow ReadCell(const ordered_json& object) {
  ColRow cell;
  auto found = object.find("colRow");
  if (found != object.end() && found->is_object()) {
    TakeFloat(*found, "x", cell.x);
    TakeFloat(*found, "y", cell.y);
  }
  return cell;
}

// A missing or wrong member leaves the list alone, while an array replaces it, even an empty one.
// Items that are not objects are skipped, so the list can be shorter than the array.
template <class T, class Read>
void TakeList(const ordered_json& object, const char* name, std::vector<T>& out, Read read) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_array()) return;
  out.clear();
  for (const ordered_json& item : *found)
    if (item.is_object()) out.push_back(read(item));
}

// An item that does not fit becomes 0 instead of being skipped, so later items keep their
// positions: [5, "x", 7] gives 5, 0, 7.
void TakeInts(const ordered_json& object, const char* name, std::vector<std::int32_t>& out) {
  auto found = object.find(name);
  if (found == object.end() || !found->is_array()) return;
  out.clear();
  for (const ordered_json& item : *found) {
    std::int32_t value = 0;
    // Wrapped in an object so that TakeWhole can apply its kind and range checks to a bare item.
    ordered_json wrap{{"v", item}};
    TakeWhole(wrap, "v", value);
    out.push_back(value);
  }
}

// Bounds of a saved game that any field can rebuild: six columns, no more rows than the tallest screen
// holds, and numbers a block can carry.
constexpr float kColumns = 6;
// Inclusive, unlike the column bound: rows run from 0 to 40 and columns from 0 to 5.
constexpr float kMaxRow = 40;
constexpr std::size_t kMaxBalls = 2000;
constexpr std::size_t kMaxPieces = 400;

// Cells are stored as floats but must be whole: (5, 40) fits, while (6, 0) and (2.5, 1) do not.
bool CellFits(const ColRow& cell) {
  return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y <= kMaxRow && cell.x == std::floor(cell.x) &&
         cell.y == std::floor(cell.y);
}

// One bad entry refuses the whole saved game. Empty lists pass, so a profile with no game in
// progress fits.
bool SnapshotFits(const GameUser& user) {
  if (user.dataDotsList.size() > kMaxBalls || user.dataBlocksList.size() > kMaxPieces ||
      user.dataPropsList.size() > kMaxPieces || user.lastRollNumber < 0 || user.lastTime < 0)
    return false;
  // A block whose number could not be read still has the default 0 and fails here, as a live block
  // needs at least one hit left.
  for (const DataBlocks& block : user.dataBlocksList)
    if (block.typeIndex < 0 || block.typeIndex > 3 || block.number < 1 || !CellFits(block.colRow)) return false;
  for (const DataProps& prop : user.dataPropsList)
    if (prop.typeIndex < 0 || prop.typeIndex > 1 || !CellFits(prop.colRow)) return false;
  return true;
}

// Created on first use and never replaced, only assigned to, so a reference from Instance() stays
// valid through Reset and ReadFromLocal.
GameUser& Live() {
  static GameUser user;
  return user;
}

}  // namespace

GameUser& GameUser::Instance() {
  return Live();
}

void GameUser::Reset() {
  // Changes memory only; the stored text stays until the next Save.
  Live() = GameUser{};
}

// The names here must match those in FromJson, or a member falls back to its default on the next
// read. The ordered JSON type keeps the order of these assignments, where the plain one would sort
// the names.
std::string GameUser::ToJson() const {
  ordered_json out;
  out["guideStep"] = guideStep;
  out["alreadyRate"] = alreadyRate;
  out["bestRecord"] = bestRecord;
  // Made an array from the start, so that an empty history is written as [] and not as null, which
  // TakeList would ignore.
  ordered_json records = ordered_json::array();
  for (const DataRecords& record : dataRecordsList)
    records.push_back({{"dateStr", record.dateStr}, {"speedTim", record.speedTim}, {"score", record.score}});
  out["dataRecordsList"] = std::move(records);
  out["dateStr"] = dateStr;
  out["keepPlayTims"] = keepPlayTims;
  out["playTimes"] = playTimes;
  out["curSkills"] = curSkills;
  out["keepSkins"] = keepSkins;
  out["curSkin"] = curSkin;
  out["videoSkinDateInt"] = videoSkinDateInt;
  out["version"] = version;
  out["otherGamesClick"] = otherGamesClick;
  out["lastTime"] = lastTime;
  out["lastRecord"] = lastRecord;
  out["lastRollNumber"] = lastRollNumber;
  out["lastNewGameStatus"] = lastNewGameStatus;
  out["lastFirstExtraBalls"] = lastFirstExtraBalls;
  out["lastGameExtraBallsTimes"] = lastGameExtraBallsTimes;
  out["lastAddRow"] = lastAddRow;
  ordered_json dots = ordered_json::array();
  for (const DataDots& dot : dataDotsList)
    dots.push_back({{"isDouble", dot.isDouble}});
  out["dataDotsList"] = std::move(dots);
  ordered_json blocks = ordered_json::array();
  for (const DataBlocks& block : dataBlocksList)
    blocks.push_back({{"typeIndex", block.typeIndex},
                      {"colRow", Cell(block.colRow)},
                      {"isHalfRow", block.isHalfRow},
                      {"number", block.number}});
  out["dataBlocksList"] = std::move(blocks);
  ordered_json props = ordered_json::array();
  for (const DataProps& prop : dataPropsList)
    props.push_back({{"typeIndex", prop.typeIndex}, {"colRow", Cell(prop.colRow)}, {"isHalfRow", prop.isHalfRow}});
  out["dataPropsList"] = std::move(props);
  out["lastPaidGold"] = lastPaidGold;
  out["lastPaidRanking"] = lastPaidRanking;
  out["lastPaidSkills"] = lastPaidSkills;
  out["lastCounted"] = lastCounted;
  return out.dump();
}

bool GameUser::FromJson(const std::string& text, GameUser& out) {
  // With exceptions off, broken text gives a discarded value, which the next line turns into
  // false.
  ordered_json in = ordered_json::parse(text, nullptr, false);
  if (in.is_discarded() || !in.is_object()) return false;
  // Everything is read into a fresh profile and moved to out at the end, so a failed read leaves
  // the caller's object untouched.
  GameUser user;
  TakeWhole(in, "guideStep", user.guideStep);
  Take(in, "alreadyRate", user.alreadyRate);
  TakeWhole(in, "bestRecord", user.bestRecord);
  TakeList(in, "dataRecordsList", user.dataRecordsList, [](const ordered_json& item) {
    DataRecords record;
    Take(item, "dateStr", record.dateStr);
    TakeFloat(item, "speedTim", record.speedTim);
    TakeWhole(item, "score", record.score);
    return record;
  });
  // The newest game comes first, so cutting the tail drops the oldest ones.
  if (user.dataRecordsList.size() > kHistoryLimit) user.dataRecordsList.resize(kHistoryLimit);
  Take(in, "dateStr", user.dateStr);
  TakeWhole(in, "keepPlayTims", user.keepPlayTims);
  TakeWhole(in, "playTimes", user.playTimes);
  TakeWhole(in, "curSkills", user.curSkills);
  TakeInts(in, "keepSkins", user.keepSkins);
  // Only the number's kind and range are checked here; ReadFromLocal compares it with the skin
  // table.
  TakeWhole(in, "curSkin", user.curSkin);
  TakeWhole(in, "videoSkinDateInt", user.videoSkinDateInt);
  TakeWhole(in, "version", user.version);
  TakeInts(in, "otherGamesClick", user.otherGamesClick);
  TakeFloat(in, "lastTime", user.lastTime);
  TakeWhole(in, "lastRecord", user.lastRecord);
  TakeWhole(in, "lastRollNumber", user.lastRollNumber);
  Take(in, "lastNewGameStatus", user.lastNewGameStatus);
  Take(in, "lastFirstExtraBalls", user.lastFirstExtraBalls);
  TakeWhole(in, "lastGameExtraBallsTimes", user.lastGameExtraBallsTimes);
  Take(in, "lastAddRow", user.lastAddRow);
  TakeList(in, "dataDotsList", user.dataDotsList, [](const ordered_json& item) {
    DataDots dot;
    Take(item, "isDouble", dot.isDouble);
    return dot;
  });
  TakeList(in, "dataBlocksList", user.dataBlocksList, [](const ordered_json& item) {
    DataBlocks block;
    TakeWhole(item, "typeIndex", block.typeIndex);
    block.colRow = ReadCell(item);
    Take(item, "isHalfRow", block.isHalfRow);
    TakeWhole(item, "number", block.number);
    return block;
  });
  TakeList(in, "dataPropsList", user.dataPropsList, [](const ordered_json& item) {
    DataProps prop;
    TakeWhole(item, "typeIndex", prop.typeIndex);
    prop.colRow = ReadCell(item);
    Take(item, "isHalfRow", prop.isHalfRow);
    return prop;
  });
  TakeWhole(in, "lastPaidGold", user.lastPaidGold);
  TakeFloat(in, "lastPaidRanking", user.lastPaidRanking);
  TakeWhole(in, "lastPaidSkills", user.lastPaidSkills);
  Take(in, "lastCounted", user.lastCounted);
  out = std::move(user);
  return true;
}

bool GameUser::ReadFromLocal() {
  std::string text = Storage::ReadConfig(Storage::kUseInfo, "");
  // Only an empty text counts as nothing stored. A damaged one still ends in true, with a fresh
  // profile made live.
  if (text.empty()) return false;
  GameUser user;
  // A text that carries its tag but is no profile is as good as none: the player starts afresh.
  if (!FromJson(text, user)) user = GameUser{};
  // A damaged saved game is dropped; the rest of the profile stays.
  if (!SnapshotFits(user)) user.ClearLastGameData();
  // A skin outside the table is the first one.
  auto skins = static_cast<std::int32_t>(DotSkins::DotSkinInfos().size());
  // With an empty skin table there is nothing to compare with, and the index is left as read.
  if (skins > 0 && (user.curSkin < 0 || user.curSkin >= skins)) user.curSkin = 0;
  Live() = std::move(user);
  // Must follow the move: CheckCompatible may call Save, which writes the live object and would
  // otherwise store the old profile.
  Live().CheckCompatible();
  return true;
}

void GameUser::Save() {
  Storage::WriteConfig(Storage::kUseInfo, Live().ToJson());
}

void GameUser::CheckCompatible() {
  // Any other version, higher or lower, loses its saved game but keeps the best score, history and
  // skins. The result is stored at once, so this happens once per profile.
  if (version == 2) return;
  version = 2;
  ClearLastGameData();
  Save();
}

// Resets the game in progress in memory and leaves saving to the caller. Emptying the ball list is
// what makes HasLastGame false.
void GameUser::ClearLastGameData() {
  dataDotsList.clear();
  dataBlocksList.clear();
  dataPropsList.clear();
  lastTime = 0;
  lastAddRow = false;
  lastGameExtraBallsTimes = 0;
  lastNewGameStatus = true;
  lastFirstExtraBalls = false;
  lastRecord = 0;
  lastRollNumber = 0;
  lastPaidGold = 0;
  lastPaidRanking = 0;
  lastPaidSkills = 0;
  lastCounted = false;
}

void GameUser::SaveLastGameData(bool isNewGame, bool firstExtralBalls, std::int32_t gameExtraBallsTimes, float costTim,
                                std::int64_t rollNumber, bool isAddRow, std::vector<DataDots> dotList,
                                std::vector<DataBlocks> blocksList, std::vector<DataProps> propsList,
                                std::int64_t record) {
  // What the result screens paid for this game so far belongs to it, not to the snapshot.
  std::int64_t paidGold = lastPaidGold;
  float paidRanking = lastPaidRanking;
  std::int32_t paidSkills = lastPaidSkills;
  bool counted = lastCounted;
  // Clears the paid amounts too, which is why they were copied above and are put back below.
  // Without that, a revived game would be paid again.
  ClearLastGameData();
  lastPaidGold = paidGold;
  lastPaidRanking = paidRanking;
  lastPaidSkills = paidSkills;
  lastCounted = counted;
  lastTime = costTim;
  lastAddRow = isAddRow;
  lastNewGameStatus = isNewGame;
  lastRollNumber = rollNumber;
  lastRecord = record;
  dataDotsList = std::move(dotList);
  dataBlocksList = std::move(blocksList);
  dataPropsList = std::move(propsList);
  lastFirstExtraBalls = firstExtralBalls;
  lastGameExtraBallsTimes = gameExtraBallsTimes;
  Save();
}

void GameUser::AddRecord(DataRecords record) {
  // Goes in at the front to keep the newest first; with 1000 games already there, the resize drops
  // the last one.
  dataRecordsList.insert(dataRecordsList.begin(), std::move(record));
  if (dataRecordsList.size() > kHistoryLimit) dataRecordsList.resize(kHistoryLimit);
  Save();
}

}  // namespace ball_drop
