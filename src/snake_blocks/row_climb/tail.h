#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace snake_blocks {

class Slither;

// A segment of a row-climb snake: it travels along its head's recorded path, vertex_distance behind the
// one it follows.
class Tail : public engine::Component {
 public:
  engine::Ref<Slither> slither;
  engine::Ref<engine::Object> leader;  // the head or the segment ahead
  int current_index = 0;               // into the head's path
  bool isLast = false;
  float difference = 0, path_distance = 0;
  engine::Vec2 From, to, final_position;
  // One frame of travel; false when the path is empty.
  bool Travel();
};

}  // namespace snake_blocks
