#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "ricochet/data/level_data.h"

namespace Ricochet {

// What the level asks of a board entity linked to a slot: a destroyable cell keeps its row from being
// clear while its slot has durability; a supporter never does.
class ISlotEntity {
 public:
  virtual ~ISlotEntity() = default;
  virtual bool IsDestroyableCell() const = 0;
};

}  // namespace Ricochet

namespace Marmote::MereJoy::Tessel {

// The level of a round in play: rows copied from assets, linked to the live cells, cleared slot by slot
// and scrolled through. Slots keep their addresses for the level's life, and outlive it for the cells
// that hold them.
class Level {
 public:
  struct Slot {
    std::int32_t m_cell = 0;  // the asset slot's id when positive, else 0
    std::int32_t m_durability = 0;
    std::string m_param;
    engine::Ref<engine::Component> m_entity;  // the live board entity; never stored
  };
  struct Row {
    std::vector<std::shared_ptr<Slot>> m_columns;
    bool IsClear() const;
  };

  static constexpr const char* FILE_NAME = "stored_level";

  std::vector<std::shared_ptr<Row>> m_rows;
  std::int32_t m_additionalBalls = 0;
  std::int32_t m_scrollPos = 0;
  std::int32_t m_phase = 1;
  std::int32_t m_score = 0;
  bool IsStored = false;

  Level() = default;
  explicit Level(const LevelData& asset);
  // Appends copies of the asset's rows GetBottomRow..GetTopRow.
  void Append(const LevelData& asset);
  // The row at an index; it must exist.
  Row& operator[](std::int32_t row) const { return *m_rows.at(static_cast<size_t>(row)); }
  std::int32_t MaxRow() const { return static_cast<std::int32_t>(m_rows.size()); }
  // The row, or null for a negative or missing index.
  Row* GetRow(std::int32_t row) const;
  // The slot, or null outside the level.
  std::shared_ptr<Slot> GetSlot(std::int32_t row, std::int32_t column) const;
  std::shared_ptr<Slot> GetSlot(Ricochet::Point point) const { return GetSlot(point.y, point.x); }
  void SetEntity(std::int32_t row, std::int32_t column, engine::Component* entity);
  // Empties a slot (the parameter stays); outside the level nothing happens.
  void Clear(std::int32_t column, std::int32_t row);
  void Clear(Ricochet::Point point) { Clear(point.x, point.y); }
  // Empties every slot of a row; past the end nothing happens.
  void Clear(std::int32_t row);
  bool IsClear() const;
  bool IsClear(std::int32_t row) const;
  // The first row from the scroll position that is not clear; -1 when all are.
  std::int32_t GetLastRowIndex() const;
  void AddBall(std::int32_t balls) { m_additionalBalls += balls; }
  // Drops every row and every entity link.
  void Destroy();

  // The cell templates by id, from the templates under "Cell" (named "Cell/<id>" or "Cell/<id>_<name>").
  static void Initialize();
  static const engine::Template* FindCell(std::int32_t id);

  // The saved classic game, in the preference entry "stored_level".
  static void Save(const Level& level);
  static std::unique_ptr<Level> Load();
  static bool HasSavedLevel();
  static void ClearSavedLevel();
  // The stored form's bytes, and back; FromBytes throws Nrbf::FormatError for an unreadable one.
  std::string ToBytes() const;
  static std::unique_ptr<Level> FromBytes(std::string_view bytes);

 private:
  void CopyRow(const LevelData::Row& source);
  static std::map<std::int32_t, const engine::Template*>& Registry();
};

}  // namespace Marmote::MereJoy::Tessel
