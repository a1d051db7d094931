/*
 * Checks EaseValue as a pure function of an ease and a progress value: its ends, its clamping, its
 * symmetry and a table of worked points.
 */
#include "engine/animation/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Eases, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  // The loop relies on the enumerators running from 0 without gaps and on SmootherStep being the
  // last. An ease added after it would not be covered unless this bound moves too.
  for (int i = 0; i <= static_cast<int>(Ease::SmootherStep); ++i) {
    auto ease = static_cast<Ease>(i);
    // The ends are compared exactly, not within a tolerance, because the tween tests expect a
    // finished tween to sit exactly on its target.
    EXPECT_EQ(EaseValue(ease, 0), 0) << i;
    EXPECT_EQ(EaseValue(ease, 1), 1) << i;
    EXPECT_EQ(EaseValue(ease, -0.5f), 0) << i << ": progress is clamped";
    EXPECT_EQ(EaseValue(ease, 1.5f), 1) << i;
  }
}

TEST(Eases, SymmetricInOutEasesPassTheMiddleAtHalf) {
  // An in-out ease mirrors its first half about the point (0.5, 0.5). That holds even for Back and
  // Elastic, which leave the range 0 to 1 on the way.
  for (Ease ease :
       {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo,
        Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce, Ease::SmoothStep, Ease::SmootherStep})
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-6f) << static_cast<int>(ease);
}

TEST(Eases, KnownPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Values follow from the formulas: InOutCubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and SmoothStep
  // at 0.25 is 0.0625 * (3 - 0.5) = 0.15625. In and out forms mirror each other, so InBack and
  // OutBack at 0.5 add up to 1, as do the two bounces. Back and Elastic may lie outside 0 to 1.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::SmoothStep, 0.25f, 0.15625f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
}

}  // namespace
}  // namespace engine
