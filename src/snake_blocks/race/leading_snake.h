#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace snake_blocks {

// Follows the higher of the two snakes (the player alone outside races), carrying the row spawner ahead;
// rows are cleared 11 below the lower one.
class LeadingSnake : public engine::Component {
 public:
  static engine::Ref<engine::Object> target;  // the higher snake
  static engine::Ref<engine::Object> tail;    // the lower snake
  engine::Ref<engine::Object> AI, Player;     // the heads; AI empty outside races
  engine::Vec2 difference;                    // offset to the target at creation
  float move_speed = 2;
  // Hands the lead to the higher head once the leader is below the other one.
  void Rank();
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

// The race camera: it follows the leading snake, and in a distance race stops 4 short of the finish.
class CameraMove : public engine::Component {
 public:
  engine::Vec2 difference;
  float move_speed = 2;
  float stopAt = 1e30f;  // the camera's highest y; set by a distance race
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace snake_blocks
