#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

class Ball;

// The launcher's pointer: sideways finger movement turns it within its limit, and after a volley it
// slides to the first ball back.
class Pointer : public engine::Component, public SingleInstance<Pointer> {
 public:
  float rotationSensibility = 0.3f;  // degrees per reference unit of sideways movement
  float rotationLimit = 0.65f;       // largest sine of half the turn: about 81 degrees either side
  float lastRotation = 0;            // degrees counter-clockwise at the last frame of the drag
  float moveToPointerVelocity = 10;  // units per second of the slide

  // The direction of a turn of degrees from upright.
  static engine::Vec2 DirectionOf(float degrees);
  // The turn after a sideways movement of dx reference units from current degrees, or current when it
  // would pass the limit.
  float NextRotation(float current, float dx) const;
  // Starts the slide to the ball; when it arrives the launcher shows its ball again.
  void MoveToBall(Ball& ball);

  void OnCreate() override { Register(*this); }
  void OnUpdate() override;

 private:
  static engine::Routine Slide(engine::Ref<Pointer> self, engine::Ref<Ball> ball);
};

}  // namespace ball_shooter
