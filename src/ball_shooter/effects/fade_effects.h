#pragma once
#include "ball_shooter/effects/gui_effect.h"

namespace ball_shooter {

// Brings the element's alpha up from nothing to what it had.
class FadeIn : public GUIEffect {
 public:
  float animationVelocity = 2;  // alpha per second
  float originalAlpha = 1;

  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void reset() override;
  void OnCreate() override;
  void OnEnable() override { alpha.Set(0); }
  void OnStart() override { reset(); }
};

// Takes the element's alpha down to nothing.
class FadeOut : public GUIEffect {
 public:
  float animationVelocity = 2;
  float originalAlpha = 1;

  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void reset() override;
  void OnCreate() override;
  void OnStart() override { reset(); }
};

}  // namespace ball_shooter
