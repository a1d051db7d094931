#pragma once
#include <vector>

#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

class Row;

// The rows on the field, lowest first, and the turn loop: once every ball is back, a new row enters at the
// top and all rows step down one cell.
class RowsManager : public engine::Component, public SingleInstance<RowsManager> {
 public:
  std::vector<engine::Ref<Row>> rows;  // in creation order: the front is the lowest row

  // Stops the turn loop and every step down, destroys every row and starts the turn loop again.
  void Reset();
  // Removes up to seven rows from the front of the list, as a continue does.
  void DestroyFirstRow();
  // Builds a row at the top and appends it.
  void CreateNewRow();
  // Takes a row out of the list.
  void Forget(Row& row);

  void OnCreate() override { Register(*this); }
  void OnStart() override;

 private:
  void StartTurnLoop();
  engine::Routine CheckIfHaveToSpawnNewRow();
  engine::Routine TranslateRowsDown();
  engine::RoutineId m_loop = 0;
};

// Whether any ball is in flight.
bool BallsInFlight();

}  // namespace ball_shooter
