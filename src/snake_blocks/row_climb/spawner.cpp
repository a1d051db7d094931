/*
 * Lays one row at a time. OnUpdate places a copy at the spawner and sets wait; Resume, 0.1 s
 * later, stores the position of the row's first child, which the spawner must climb past before
 * the next row.
 */
#include "snake_blocks/row_climb/spawner.h"

#include "engine/scene/engine.h"
#include "snake_blocks/race/players.h"

namespace snake_blocks {

void Spawner::OnUpdate() {
  if (wait) return;
  float y = GetTransform().Position().y;
  // A distance race's course ends short of its finish line.
  if (players && !players->TimeBased && y >= players->destination + players->start_pos - 3) return;
  if (!(last_spawn.y < y)) return;
  const engine::Template* recipe = nullptr;
  if (make_barrier) {
    recipe = bridge1;
    make_barrier = false;
  } else {
    // From the starting flags the order is bridge, bridge1, circle_bridge, bridge1, then again.
    recipe = makecircle ? circle_bridge : bridge;
    makecircle = !makecircle;
    make_barrier = true;
  }
  if (!recipe) return;
  engine::Object& row = GetEngine().Instantiate(*recipe);
  row.GetTransform().SetPosition(GetTransform().Position());
  new_bridge = row;
  wait = true;
  Invoke([this] { Resume(); }, 0.1f);
}

void Spawner::Resume() {
  if (engine::Object* row = new_bridge.Get(); row && row->ChildCount() > 0)
    last_spawn = row->Child(0).GetTransform().Position();
  wait = false;
}

}  // namespace snake_blocks
