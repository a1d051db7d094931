#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/support/math.h"
#include "framework/tables/enum_parse.h"
#include "ricochet/data/point.h"

namespace Marmote::MereJoy::Tessel {

class Level;

// A level as the designer made it: the mode, number, starting balls, an optional boss, colours and a
// stack of rows of 9 slots (row 0 nearest the launcher). Read-only at run time.
class LevelData {
 public:
  static constexpr std::int32_t FIELD_ROW = 11;
  static constexpr std::int32_t MIN_DEPLOYABLE_ROW = 4;
  static constexpr std::int32_t MAX_COLUMN = 9;
  static constexpr std::int32_t MAX_COLOR_TYPE = 6;

  enum class Mode : std::int32_t { Stage = 0, Classic = 1, Ball100 = 2, Multi = 3, _Max = 4 };

  struct Slot {
    std::int32_t m_type =
        0;  // 0 empty; > 0 the id of the cell anchored here; < 0 minus the id of a cell anchored elsewhere
    std::int32_t m_durability = 0;
    std::string m_param;
    Ricochet::Point m_point = Ricochet::Point::None();
    // Takes type, durability and parameter of another slot.
    void CopyFrom(const Slot& other) {
      m_type = other.m_type;
      m_durability = other.m_durability;
      m_param = other.m_param;
    }
  };
  struct Row {
    std::int32_t m_row = 0;
    std::array<Slot, MAX_COLUMN> m_slots{};
    bool IsEmpty(std::int32_t column) const;
    bool IsEmpty() const;
    void Set(std::int32_t column, std::int32_t cellId, std::int32_t durability);
    void Reserve(std::int32_t column, std::int32_t cellId, Ricochet::Point anchor);
    void Clear(std::int32_t column);
    // A column clamped into 0..8.
    static std::int32_t GetSafeColumn(std::int32_t column);
  };

  Mode m_mode = Mode::Stage;
  std::int32_t m_levelIndex = 0;
  std::int32_t m_initialBallCount = 10;
  std::int32_t m_bossId = 0;
  std::int32_t m_bossDurability = 0;
  std::int32_t m_refColorIndex = -1;
  engine::Vec2 m_helperPosition{-100, -100};
  std::int32_t m_maxColorType = MAX_COLOR_TYPE;
  std::int32_t m_totalCellCount = 0, m_waves = 0, m_baseCellCount = 0, m_totalScore = 0, m_baseScore = 0;
  std::vector<Row> m_rows = std::vector<Row>(FIELD_ROW);

  LevelData();
  // "level_0000012" for level 12.
  static std::string MakeFileName(std::int32_t level);
  // The highest row holding a cell; the last row when all are empty.
  std::int32_t GetTopRow() const;
  // The lowest row holding a cell; 0 when all are empty.
  std::int32_t GetBottomRow() const;
  // A runtime level of rows 0..GetTopRow, at scroll 0, phase 1.
  std::unique_ptr<Level> Instantiate() const;
  const Row& operator[](std::int32_t row) const { return m_rows.at(static_cast<size_t>(row)); }
  std::int32_t MaxRow() const { return static_cast<std::int32_t>(m_rows.size()); }

  // Editing, for level tools; the game never calls these. A cell is width by height slots.
  void SetBrick(Ricochet::Point point, std::int32_t cellId, std::int32_t width, std::int32_t height, bool destroyable);
  void Clear(Ricochet::Point point);
  void Clear();
  void ResizeRows(std::int32_t count);
  Row& GetValidRow(std::int32_t row);
  void ClearEmptyRows();
  // The anchored slot of the cell covering a point; null for an empty slot or one outside the level.
  const Slot* FindSlot(Ricochet::Point point) const;
  std::vector<const Slot*> GetSlotListWithType(std::int32_t type) const;

  // Reads the text form; throws LevelFileError naming source:line for a fault.
  static LevelData Parse(std::string_view text, std::string_view source);
  // The text form, which Parse reads back.
  std::string ToText() const;
};

// A level file that does not read: its message names the file and the line.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Marmote::MereJoy::Tessel

template <>
struct QIB::Table::EnumNames<Marmote::MereJoy::Tessel::LevelData::Mode> {
  using E = Marmote::MereJoy::Tessel::LevelData::Mode;
  static constexpr std::string_view typeName = "Marmote.MereJoy.Tessel.LevelData+Mode";
  static constexpr std::array values{std::pair{"Stage", E::Stage}, std::pair{"Classic", E::Classic},
                                     std::pair{"Ball100", E::Ball100}, std::pair{"Multi", E::Multi},
                                     std::pair{"_Max", E::_Max}};
};
