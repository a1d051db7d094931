#pragma once
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace grid_snake {

// On every segment: at the snake's death it bursts away in one of four directions and falls, and 2 s later
// it is gone and the game-over panel shows.
class SnakeDie : public engine::Component {
 public:
  int rand = 0;  // 0 up, 1 down, 2 right, 3 left: where the burst throws it
  bool isDie = false;
  float impulse = 5;  // world units a second
  float gravity = 9.81f;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Burst();
  engine::Vec2 m_velocity;
  float m_spin = 0;
};

}  // namespace grid_snake
