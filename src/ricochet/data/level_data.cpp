/*
 * Edits and queries the designer's grid, in which a cell larger than one slot has an anchor slot
 * with its positive id and covered slots with the negated id and the anchor's point. SetBrick
 * writes that pattern, Clear removes a whole cell through it, and FindSlot follows it back to the
 * anchor. A row's m_row has to equal its index, because Set stores it in the anchor's point, so
 * the methods that add rows number them. Instantiate hands the grid to Level, which copies it.
 */
#include "ricochet/data/level_data.h"

#include <algorithm>

#include "engine/support/format.h"
#include "ricochet/data/level.h"

namespace Marmote::MereJoy::Tessel {

using Ricochet::Point;

bool LevelData::Row::IsEmpty(std::int32_t column) const {
  return m_slots[static_cast<size_t>(GetSafeColumn(column))].m_type == 0;
}

bool LevelData::Row::IsEmpty() const {
  return std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& slot) { return slot.m_type == 0; });
}

// m_param is left as it was, here and in Reserve and Clear.
void LevelData::Row::Set(std::int32_t column, std::int32_t cellId, std::int32_t durability) {
  Slot& slot = m_slots[static_cast<size_t>(GetSafeColumn(column))];
  slot.m_type = cellId;
  slot.m_durability = durability;
  slot.m_point = {GetSafeColumn(column), m_row};
}

void LevelData::Row::Reserve(std::int32_t column, std::int32_t cellId, Point anchor) {
  Slot& slot = m_slots[static_cast<size_t>(GetSafeColumn(column))];
  slot.m_type = -cellId;
  slot.m_durability = 0;
  slot.m_point = anchor;
}

void LevelData::Row::Clear(std::int32_t column) {
  Slot& slot = m_slots[static_cast<size_t>(GetSafeColumn(column))];
  slot.m_type = 0;
  slot.m_durability = 0;
  slot.m_point = Point::None();
}

// Out-of-range columns fall on the nearest edge rather than failing: -1 becomes 0 and 12 becomes
// 8.
std::int32_t LevelData::Row::GetSafeColumn(std::int32_t column) {
  return std::clamp(column, 0, MAX_COLUMN - 1);
}

LevelData::LevelData() {
  for (size_t i = 0; i < m_rows.size(); ++i)
    m_rows[i].m_row = static_cast<std::int32_t>(i);
}

std::string LevelData::MakeFileName(std::int32_t level) {
  return engine::Format("level_{0:0000000}", level);
}

std::int32_t LevelData::GetTopRow() const {
  for (std::int32_t row = MaxRow() - 1; row >= 0; --row)
    if (!m_rows[static_cast<size_t>(row)].IsEmpty()) return row;
  // With no cell anywhere the last row is returned, so Instantiate copies the blank rows too and
  // ClearEmptyRows drops none.
  return MaxRow() - 1;
}

std::int32_t LevelData::GetBottomRow() const {
  for (std::int32_t row = 0; row < MaxRow(); ++row)
    if (!m_rows[static_cast<size_t>(row)].IsEmpty()) return row;
  return 0;
}

std::unique_ptr<Level> LevelData::Instantiate() const {
  return std::make_unique<Level>(*this);
}

void LevelData::Clear(Point point) {
  if (point.y < 0 || point.y >= MaxRow() || point.x < 0 || point.x >= MAX_COLUMN) return;
  Slot& slot = m_rows[static_cast<size_t>(point.y)].m_slots[static_cast<size_t>(point.x)];
  Point anchor = point;
  if (slot.m_type < 0) {
    // The anchor is copied before Row::Clear resets m_point. The covered slot goes first, so it is
    // emptied even when its anchor lies outside the level.
    anchor = slot.m_point;
    m_rows[static_cast<size_t>(point.y)].Clear(point.x);
    if (anchor.y < 0 || anchor.y >= MaxRow() || anchor.x < 0 || anchor.x >= MAX_COLUMN) return;
  }
  m_rows[static_cast<size_t>(anchor.y)].Clear(anchor.x);
  for (Row& row : m_rows)
    for (size_t column = 0; column < row.m_slots.size(); ++column)
      if (row.m_slots[column].m_type < 0 && row.m_slots[column].m_point == anchor)
        row.Clear(static_cast<std::int32_t>(column));
}

void LevelData::Clear() {
  m_rows.assign(FIELD_ROW, Row{});
  for (size_t i = 0; i < m_rows.size(); ++i)
    m_rows[i].m_row = static_cast<std::int32_t>(i);
}

void LevelData::ResizeRows(std::int32_t count) {
  // The size is at least 12, otherwise one above the count: 5 gives 12, 15 gives 16. Shrinking
  // drops the top rows with their cells.
  auto size = static_cast<size_t>(std::max(12, count + 1));
  size_t old = m_rows.size();
  m_rows.resize(size);
  for (size_t i = old; i < size; ++i)
    m_rows[i].m_row = static_cast<std::int32_t>(i);
}

LevelData::Row& LevelData::GetValidRow(std::int32_t row) {
  // In an 11-row level, row 11 asks for 12 and gets 13 rows. Growing can move the rows in memory,
  // so row references and FindSlot pointers taken earlier no longer hold.
  if (row >= MaxRow()) ResizeRows(row + 1);
  return m_rows.at(static_cast<size_t>(std::max(row, 0)));
}

void LevelData::ClearEmptyRows() {
  const std::int32_t kept = GetTopRow() + 1;
  m_rows.resize(static_cast<size_t>(kept));
}

void LevelData::SetBrick(Point point, std::int32_t cellId, std::int32_t width, std::int32_t height, bool destroyable) {
  if (point.x < 0 || point.y < 0 || width < 1 || height < 1 || point.x + width > MAX_COLUMN) return;
  // Grows the level first, as the loops below index the rows directly.
  GetValidRow(point.y + height - 1);
  // Clearing takes away the whole of an overlapped cell, including its slots outside the new
  // rectangle, so none of them is left pointing at an overwritten anchor.
  for (std::int32_t y = point.y; y < point.y + height; ++y)
    for (std::int32_t x = point.x; x < point.x + width; ++x)
      if (!m_rows[static_cast<size_t>(y)].IsEmpty(x)) Clear({x, y});
  m_rows[static_cast<size_t>(point.y)].Set(point.x, cellId, destroyable ? 5 : 1);
  for (std::int32_t y = point.y; y < point.y + height; ++y)
    for (std::int32_t x = point.x; x < point.x + width; ++x)
      if (x != point.x || y != point.y) m_rows[static_cast<size_t>(y)].Reserve(x, cellId, point);
}

const LevelData::Slot* LevelData::FindSlot(Point point) const {
  if (point.y < 0 || point.y >= MaxRow() || point.x < 0 || point.x >= MAX_COLUMN) return nullptr;
  const Slot& slot = m_rows[static_cast<size_t>(point.y)].m_slots[static_cast<size_t>(point.x)];
  if (slot.m_type == 0) return nullptr;
  if (slot.m_type > 0) return &slot;
  Point anchor = slot.m_point;
  if (anchor.y < 0 || anchor.y >= MaxRow() || anchor.x < 0 || anchor.x >= MAX_COLUMN) return nullptr;
  const Slot& anchored = m_rows[static_cast<size_t>(anchor.y)].m_slots[static_cast<size_t>(anchor.x)];
  return anchored.m_type > 0 ? &anchored : nullptr;
}

// Matches the stored value exactly: a positive id lists anchors, its negative the covered slots,
// and 0 the empty ones.
std::vector<const LevelData::Slot*> LevelData::GetSlotListWithType(std::int32_t type) const {
  std::vector<const Slot*> slots;
  for (const Row& row : m_rows)
    for (const Slot& slot : row.m_slots)
      if (slot.m_type == type) slots.push_back(&slot);
  return slots;
}

}  // namespace Marmote::MereJoy::Tessel
