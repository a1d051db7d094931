/*
 * Drops a diamond ahead of the snake at regular climbs during play, measuring from the height at
 * which the last one was laid.
 */
#include "snake_blocks/block_break/diamond_trail.h"

#include "engine/scene/engine.h"
#include "snake_blocks/block_break/columns.h"
#include "snake_blocks/block_break/snake_movement.h"
#include "snake_blocks/core/draws.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

void DiamondTrail::OnUpdate() {
  if (GameController::gameState != GameController::GameState::GAME || !DiamondTemplate || !SM) return;
  engine::Object* head = SM->Head();
  if (!head) return;
  float y = head->GetTransform().Position().y;
  if (y < m_nextHeight) return;
  m_nextHeight = y + spacing;
  Columns columns = ColumnsOf(GetEngine());
  // Between two columns, so a diamond never sits on a block of a full row.
  int gap = DrawInt(GetEngine().GetRandom(), -2, 1);
  // One step right of slots -2 to 1: with a step of 1, x is -3, -1, 1 or 3.
  float x = columns.SlotX(gap) + columns.step;
  engine::Object& diamond = GetEngine().Instantiate(*DiamondTemplate, &GetObject());
  diamond.GetTransform().SetPosition({x, y + ahead});
}

}  // namespace snake_blocks
