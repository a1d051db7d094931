#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The launcher's arrow: it grows while the finger draws downwards and shrinks when it does not.
class Arrow : public engine::Component, public SingleInstance<Arrow> {
 public:
  engine::Vec2 maxScale;  // full size, its scale at creation
  bool isShowing = false;
  float showVelocity = 2.5f;     // scale per second
  float dragSensibility = 0.1f;  // least drag, reference units

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Animate(engine::Vec2 target);
  engine::RoutineId m_animation = 0;
};

// Scales its object towards a target at a speed, by the same step on both axes' straight line.
engine::Vec2 ScaleStep(engine::Vec2 current, engine::Vec2 target, float step);
// Grows or shrinks the owner's object to target at speed (scale a second of game time), a step a frame; the
// launcher's arrow and the touch marker show and hide so.
engine::Routine ScaleTowards(engine::Ref<engine::Component> owner, engine::Vec2 target, float speed);

}  // namespace ball_shooter
