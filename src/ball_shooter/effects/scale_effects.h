#pragma once
#include "ball_shooter/effects/gui_effect.h"

namespace ball_shooter {

// Grows the element from nothing past its size by an overshoot, then settles to its size.
class Enlarge : public GUIEffect {
 public:
  engine::Vec2 finalSize;        // its scale at creation
  float enlargmentVelocity = 6;  // scale per second
  float maxDilatationOffset = 0.15f;
  bool reachedMaxDilatation = false;

  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void OnCreate() override {
    GUIEffect::OnCreate();
    finalSize = GetTransform().LocalScale();
  }
  void OnEnable() override { GetTransform().SetLocalScale(engine::Vec2{}); }

 protected:
  // One frame of the two phases; true when the element has settled at its size.
  bool Step();
};

// Beats between its size and its size plus the overshoot for as long as it runs.
class Pulsate : public Enlarge {
 public:
  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void OnEnable() override { setFinished(true); }
};

}  // namespace ball_shooter
