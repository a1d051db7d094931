#pragma once
#include "engine/support/math.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace snake_blocks {

// The five columns of the block-break field: half the visible width W = half-height x aspect, and the
// slot step s = W / 5, so the slot centres lie at -4s, -2s, 0, 2s and 4s.
struct Columns {
  float halfWidth = 0;
  float step = 0;  // s
  // The centre of slot k, -2 to 2.
  float SlotX(int k) const { return 2.0f * static_cast<float>(k) * step; }
};
// The columns as the main camera sees the window now.
Columns ColumnsOf(const engine::Engine& engine);
// The height new things are placed from: the head's y truncated toward zero, 0 with no head.
float HeadHeight(const engine::Object* snakeContainer);

}  // namespace snake_blocks
