#pragma once
#include "ball_shooter/effects/gui_effect.h"

namespace ball_shooter {

// Slides the element in from beyond one side of its canvas, past its place by an overshoot, and back.
class SpawnFromSide : public GUIEffect {
 public:
  enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
  Side side = Side::left;
  float animationVelocity = 3000;                     // canvas units per second, to the overshoot
  float afterMaxPointReachedAnimationVelocity = 600;  // and back
  engine::Vec2 targetPoint, maxTargetPoint;
  float maxReachOffset = 40;
  bool maxPointReached = false;
  engine::Vec2 parentCanvasSize;

  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void reset() override;
  void OnStart() override;

 private:
  void PlaceOffScreen();
};

// Slides the element out beyond one side of its canvas.
class MoveOffScreen : public GUIEffect {
 public:
  enum class Side { top = 0, bottom = 1, left = 2, right = 3 };
  Side side = Side::bottom;
  float animationVelocity = 3000;  // canvas units per second
  engine::Vec2 targetPoint, originalPosition;
  engine::Vec2 parentCanvasSize;

  engine::Routine startEffect() override;
  void EffectUpdate() override;
  void reset() override;
  void OnStart() override;

 private:
  void SetOffScreenTarget();
};

}  // namespace ball_shooter
