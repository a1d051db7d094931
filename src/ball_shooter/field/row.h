#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace ball_shooter {

class RowObject;

// A row of cells that steps down one cell a turn and leaves the list once it has emptied.
class Row : public engine::Component {
 public:
  std::vector<engine::Ref<RowObject>> rowObjects;  // in column order
  float moveDownVelocity = 1.5f;                   // units per second
  bool isScrollingDown = false;

  // Leaves the rows manager's list and is destroyed with its cells.
  void DestroyThisRow();
  // Takes a cell out of the list.
  void Remove(RowObject& cell);
  // Cells still held, not counting those being destroyed.
  int CellCount() const;
  // Starts one step down of distance units, run by owner so that its reset stops it. The step lowers the
  // previous target, so a row that was still moving stays on the grid.
  void StartMoveDown(engine::Component& owner, float distance);

  // Puts the row at a world position, where its steps down start from.
  void PlaceAt(engine::Vec2 position);

  void OnCreate() override;
  void OnStart() override;

 private:
  static engine::Routine MoveDown(engine::Ref<Row> row);
  engine::Routine CheckIfEmpty();
  engine::Vec2 m_target;
  engine::Ref<engine::Component> m_moverOwner;
  engine::RoutineId m_mover = 0;
};

}  // namespace ball_shooter
