#pragma once
#include <array>

#include "ball_shooter/effects/element_alpha.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Drops the element from startPos towards endPos once, past 91 % of the way, and lets it settle back near 85 %.
class BouncingEffect : public engine::Component {
 public:
  float startPos = 390;
  float endPos = -500;
  float bouncingOffset = 1.8f;
  float returningOffset = 0;
  float targetReachPoint = 0.85f;
  float bounceValue = 0;

  // The element's y for a share v of the drop, clamped to 0..1.
  float PositionFor(float v) const;

  void OnStart() override;

 private:
  engine::Routine Bounce();
};

// Blinks: shown for visibleDuration, clear for hiddenDuration, for as long as it is enabled.
class IntermittentVisibility : public engine::Component {
 public:
  float visibleDuration = 0.6f;  // seconds
  float hiddenDuration = 0.3f;
  ElementAlpha alpha;
  float originalAlpha = 1;

  void OnCreate() override {
    alpha.Bind(GetObject());
    originalAlpha = alpha.Get();
  }
  void OnEnable() override;

 private:
  engine::Routine Blink();
};

// Jitters about where it stood when enabled.
class ShakingEffect : public engine::Component {
 public:
  float shakingPower = 4;         // interface units
  float shakingVelocity = 0.05f;  // seconds between jumps
  engine::Vec2 originalPosition;

  void OnEnable() override;

 private:
  engine::Routine Shake();
};

// Tumbles a flare steadily about its own three axes. The screen is flat, so the flare is drawn as the shape
// it casts on it: turned, and squashed along the axis it leans away on (mirrored while seen from behind).
class RotateFlareHolder : public engine::Component {
 public:
  // Its turn out of the screen and in it, as a unit quaternion (w, x, y, z).
  std::array<float, 4> orientation{1, 0, 0, 0};

  void OnUpdate() override;
  // The flat picture of a turn: rotation (degrees) and scale of the screen's two axes.
  struct Cast {
    float degrees;
    engine::Vec2 scale;
  };
  static Cast CastOf(const std::array<float, 4>& q);
};

// A marker with no behaviour of its own.
class ConstantFadeEffect : public engine::Component {};

}  // namespace ball_shooter
