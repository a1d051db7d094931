#pragma once

namespace engine {

// The shape of a tween's progress over time.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  SmoothStep,    // 3t² - 2t³
  SmootherStep,  // 6t⁵ - 15t⁴ + 10t³
};

// The ease that moves, scales and fades use when the game names none: quick start, gentle stop.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t (clamped to 0..1); exactly 0 at 0 and 1 at 1. Back and Elastic
// overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
