#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class RigidBody;
}

namespace grid_snake {

// On every segment: at the snake's death it is let loose, thrown in one of four directions to fall, and
// 2 s later it is gone and the game-over panel shows.
class SnakeDie : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> rb;  // its body: carried along the grid while the snake lives
  int rand = 0;                       // 0 up, 1 down, 2 right, 3 left: where the burst throws it
  bool isDie = false;
  float impulse = 5;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Burst();
};

}  // namespace grid_snake
