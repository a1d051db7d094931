#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The parent of every ball in flight; when it empties the volley is over.
class BallsContainer : public engine::Component, public SingleInstance<BallsContainer> {
 public:
  // Balls in flight, not counting those being destroyed.
  int childCount() const;
  // Destroys every ball in flight.
  void Reset();

  void OnCreate() override { Register(*this); }
  void OnUpdate() override;
};

}  // namespace ball_shooter
