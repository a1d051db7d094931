/*
 * Runs the turns as a routine that waits for play and for the field to be free of balls, adds a
 * row, steps every row down and then waits for the next shot. The row list is shared by the loop,
 * the step down, the continue and the reset. Steps down run with this component as their owner, so
 * stopping its routines halts the loop and the moving rows together.
 */
#include "ball_shooter/field/rows_manager.h"

#include <algorithm>

#include "ball_shooter/field/brick.h"
#include "ball_shooter/field/row.h"
#include "ball_shooter/field/row_object.h"
#include "ball_shooter/field/rows_generator.h"
#include "ball_shooter/field/score_handler.h"
#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/shooting/balls_container.h"
#include "platform/log.h"

namespace ball_shooter {
namespace {

bool Playing() {
  GameManager* manager = GameManager::instance();
  return manager && manager->gameState == GameState::game;
}

void RecolourAll(const std::vector<engine::Ref<Row>>& rows) {
  for (const engine::Ref<Row>& row : rows) {
    if (!row) continue;
    for (const engine::Ref<RowObject>& cell : row->rowObjects)
      if (cell && cell->brickComponent) cell->brickComponent->Recolour();
  }
}

}  // namespace

bool BallsInFlight() {
  BallsContainer* balls = BallsContainer::instance();
  return balls && balls->childCount() > 0;
}

void RowsManager::OnStart() {
  // Reset may have started the loop before this runs; a second loop would add its own row each
  // turn.
  if (!m_loop) StartTurnLoop();
}

void RowsManager::StartTurnLoop() {
  StopRoutine(m_loop);
  m_loop = StartRoutine(CheckIfHaveToSpawnNewRow());
}

void RowsManager::Reset() {
  StopAllRoutines();
  // The list is copied and emptied first, so a row that leaves it while being destroyed does not
  // disturb the walk.
  std::vector<engine::Ref<Row>> all = rows;
  rows.clear();
  for (engine::Ref<Row>& row : all)
    if (row) row->GetObject().Destroy();
  StartTurnLoop();
}

// References whose row is already gone are dropped in the same pass.
void RowsManager::Forget(Row& row) {
  std::erase_if(rows, [&](const engine::Ref<Row>& held) { return !held || held.Get() == &row; });
}

void RowsManager::DestroyFirstRow() {
  for (int i = 0; i < 7 && !rows.empty(); ++i) {
    platform::LogDebug("1 row destroy");
    // The entry is erased before its row is destroyed, so each pass shortens the list even when
    // the reference is empty.
    engine::Ref<Row> lowest = rows.front();
    rows.erase(rows.begin());
    if (lowest) lowest->GetObject().Destroy();
  }
}

void RowsManager::CreateNewRow() {
  if (RowsGenerator* generator = RowsGenerator::instance()) rows.emplace_back(generator->GenerateRow());
}

engine::Routine RowsManager::CheckIfHaveToSpawnNewRow() {
  for (;;) {
    while (!Playing())
      co_await engine::EndOfFrame();
    while (BallsInFlight())
      co_await engine::EndOfFrame();
    // The state may have changed while the balls came back; a row now would reopen the offer.
    if (!Playing()) continue;
    // The new row must be listed before the step starts, because TranslateRowsDown copies the list
    // and would otherwise leave it at the top.
    CreateNewRow();
    StartRoutine(TranslateRowsDown());
    if (ScoreHandler* scores = ScoreHandler::instance()) scores->score += 1;
    RecolourAll(rows);
    // Waits for the shot to begin. Without this the field would still be free of balls on the next
    // pass and another row would come at once.
    do {
      co_await engine::EndOfFrame();
    } while (!BallsInFlight());
  }
}

engine::Routine RowsManager::TranslateRowsDown() {
  RowsGenerator* generator = RowsGenerator::instance();
  // One cell and one gap, about 0.793 with a side of 0.743 and a gap of 0.05, which keeps the rows
  // evenly spaced.
  const float step = generator ? generator->brickSideSize() + generator->spaceBetweenEachBrick : 0;
  std::vector<engine::Ref<Row>> moving = rows;
  for (engine::Ref<Row>& row : moving)
    if (row) row->StartMoveDown(*this, step);
  co_await engine::NextFrame();
  // Ends when the last row has stopped, or is gone.
  for (;;) {
    // Read afresh each frame, since rows can leave the list while they move.
    engine::Ref<Row> last = rows.empty() ? engine::Ref<Row>() : rows.back();
    if (!last || !last->isScrollingDown) co_return;
    co_await engine::NextFrame();
  }
}

}  // namespace ball_shooter
