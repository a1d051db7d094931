#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace snake_blocks {

class Players;

// Lays the row-climb course ahead of the leading snake: plain block row, barrier row, circle block row,
// barrier row, and so on, each once the last row's marker has fallen below the spawner.
class Spawner : public engine::Component {
 public:
  const engine::Template* bridge = nullptr;         // plain block row
  const engine::Template* circle_bridge = nullptr;  // circle block row
  const engine::Template* bridge1 = nullptr;        // barrier row
  bool make_barrier = false, makecircle = false;
  engine::Vec2 last_spawn{0, -1e9f};
  bool wait = false;
  engine::Ref<engine::Object> new_bridge;
  engine::Ref<Players> players;  // the race referee, when there is one
  // Records the new row's marker and allows the next row.
  void Resume();
  void OnUpdate() override;
};

}  // namespace snake_blocks
