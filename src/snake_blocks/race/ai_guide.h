#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace snake_blocks {

class Bridge;

// A waypoint of the computer snake, in a block row: the list holds those ahead, nearest first. One at or
// below the computer's head leaves the list and goes.
class AIGuide : public engine::Component {
 public:
  static std::vector<engine::Ref<AIGuide>> guides;
  static bool listExists;           // only a race with a computer snake keeps waypoints
  static engine::Vec2 ai_position;  // the computer head's position
  // A new race's empty list (exists true), or none at all.
  static void Reset(bool exists);
  // The first live waypoint, or null.
  static AIGuide* First();
  engine::Ref<Bridge> br;  // the row it belongs to
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace snake_blocks
