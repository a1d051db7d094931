#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The ball drawn on the launcher while it waits to fire.
class MainBall : public engine::Component, public SingleInstance<MainBall> {
 public:
  // Shows the launcher's ball.
  void Reset() { GetObject().SetActive(true); }

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
