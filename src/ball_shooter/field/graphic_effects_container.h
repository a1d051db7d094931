#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The parent of every pop-up text and burst, so a new game clears them at once.
class GraphicEffectsContainer : public engine::Component, public SingleInstance<GraphicEffectsContainer> {
 public:
  // Destroys every effect beneath.
  void Reset();

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
