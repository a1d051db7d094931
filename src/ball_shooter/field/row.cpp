/*
 * Moves a row of cells down the field and removes the row once it has emptied. StartMoveDown
 * destroys flagged cells, lowers m_target and runs MoveDown on the component it is given.
 * CheckIfEmpty, started in OnStart, watches the cell count and isScrollingDown and ends in
 * DestroyThisRow.
 */
#include "ball_shooter/field/row.h"

#include <algorithm>

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/rows_manager.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void Row::OnCreate() {
  m_target = GetTransform().Position();
}

void Row::PlaceAt(engine::Vec2 position) {
  GetTransform().SetPosition(position);
  m_target = position;
}

void Row::OnStart() {
  StartRoutine(CheckIfEmpty());
}

int Row::CellCount() const {
  return static_cast<int>(std::count_if(rowObjects.begin(), rowObjects.end(), [](const engine::Ref<RowObject>& cell) {
    return cell && !cell->GetObject().IsDestroying();
  }));
}

void Row::Remove(RowObject& cell) {
  // Drops references that have gone null along with the cell itself.
  std::erase_if(rowObjects, [&](const engine::Ref<RowObject>& held) { return !held || held.Get() == &cell; });
}

void Row::DestroyThisRow() {
  if (RowsManager* manager = RowsManager::instance()) manager->Forget(*this);
  GetObject().Destroy();
}

void Row::StartMoveDown(engine::Component& owner, float distance) {
  // Stopped on the component that started it, which may differ from the new owner; two movers
  // would step the row twice a frame.
  if (engine::Component* previous = m_moverOwner.Get()) previous->StopRoutine(m_mover);
  isScrollingDown = true;
  // Flagged pick-ups stay active until the step that follows their use.
  std::vector<engine::Ref<RowObject>> cells = rowObjects;
  for (engine::Ref<RowObject>& cell : cells)
    if (cell && cell->hasToBeDestroyedAtNextRowMoveDown) cell->DestroySelf();
  // Lowered from the last target, not from the current position, so a step that interrupts another
  // loses nothing: from y = 5, two steps of 1 end at 3.
  m_target.y -= distance;
  m_moverOwner = owner;
  m_mover = owner.StartRoutine(MoveDown(*this));
}

engine::Routine Row::MoveDown(engine::Ref<Row> row) {
  // The row is looked up again each frame, because the routine runs on its owner and may outlive
  // the row.
  while (Row* self = row.Get()) {
    engine::Transform& transform = self->GetTransform();
    const float step = self->moveDownVelocity * self->GetEngine().GetTime().deltaTime;
    const engine::Vec2 next = MoveTowards(transform.Position(), self->m_target, step);
    transform.SetPosition(next);
    if ((next - self->m_target).LengthSquared() < 1e-10f) {
      self->isScrollingDown = false;
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine Row::CheckIfEmpty() {
  // Waits for the first cell, so a row still being filled is not taken for an emptied one.
  while (CellCount() == 0)
    co_await engine::EndOfFrame();
  while (CellCount() > 0)
    co_await engine::EndOfFrame();
  // A row emptied in mid-slide finishes the slide before it goes.
  while (isScrollingDown)
    co_await engine::EndOfFrame();
  DestroyThisRow();
}

}  // namespace ball_shooter
