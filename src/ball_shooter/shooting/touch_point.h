#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

// The marker where the finger went down, shown while the aim is on.
class TouchPoint : public engine::Component {
 public:
  engine::Vec2 originalScale;
  float spawnVelocity = 10;      // scale per second
  float dragSensibility = 0.1f;  // least drag, reference units
  bool isShowing = false;
  bool canSetNewTouchPoint = true;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Animate(engine::Vec2 target);
  engine::RoutineId m_animation = 0;
};

}  // namespace ball_shooter
