#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Holds whether the first ball of this volley has come back to the launcher.
class BottomBound : public engine::Component, public SingleInstance<BottomBound> {
 public:
  bool firstBallReturnedToPointer = false;

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
