#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Frees a ball that only bounces between the walls by putting a bouncer in its path.
class StuckFixer : public engine::Component, public SingleInstance<StuckFixer> {
 public:
  int maxOnlyBoundHits = 15;  // wall contacts in a row that call for a bouncer

  // A bouncer at x = 0 and height y; every ball's count starts again.
  void CreateBouncerAtCenterScreen(float y);

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
