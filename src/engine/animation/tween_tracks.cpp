/*
 * Holds the effect tracks (punch, shake and jump) and the launch step that turns a track into a
 * running tween. A track reads its base or start value in Begin and then computes each value from
 * progress alone, so Begin must come before Apply. Steps do not add up, which lets a track be
 * placed at any progress.
 */
#include "engine/animation/tween_tracks.h"

#include <cmath>
#include <vector>

#include "engine/animation/tween_system.h"
#include "engine/scene/object.h"

namespace engine::detail {
namespace {

// Number of swings or jolts in a tween of this length, at least min.
int Steps(int perSecond, float seconds, int min) {
  // Rounds to the nearest count: 10 per second over 0.25 seconds is 2.5, which gives 3.
  int steps = static_cast<int>(std::lround(static_cast<float>(perSecond) * seconds));
  return steps < min ? min : steps;
}

// A damped swing: out to the punch, back past the start by elasticity, settling at the start.
class PunchTrack final : public Track {
 public:
  PunchTrack(TweenTarget<Vec2> target, const PunchSpec& spec)
      : m_target(std::move(target)),
        m_punch(spec.punch),
        m_swings(Steps(spec.vibrato, spec.seconds, 1)),
        m_elasticity(Clamp01(spec.elasticity)) {}
  void Begin(TweenSystem&, const Engine&) override { m_base = m_target.get(); }
  void Apply(float progress) override {
    // Puts back the exact start value, also when progress runs past 1.
    if (progress >= 1) return m_target.set(m_base);
    // Each swing is half a sine wave, and odd ones go out along the punch. With 4 swings and
    // elasticity 0.5, progress 0.125 gives 0.875 of the punch, and progress 0.375 gives -0.3125 of
    // it.
    float swing = std::sin(kPi * static_cast<float>(m_swings) * progress);
    if (swing < 0) swing *= m_elasticity;
    m_target.set(m_base + m_punch * (swing * (1 - progress)));
  }

 private:
  TweenTarget<Vec2> m_target;
  Vec2 m_punch;
  int m_swings;
  float m_elasticity;
  Vec2 m_base;
};

// Straight legs between random offsets drawn when it starts, the first and last at the start value.
class ShakeTrack final : public Track {
 public:
  ShakeTrack(std::function<Vec2()> get, std::function<void(Vec2)> set, const ShakeSpec& spec, bool oneAxis)
      : m_get(std::move(get)), m_set(std::move(set)), m_spec(spec), m_oneAxis(oneAxis) {}
  void Begin(TweenSystem& system, const Engine& engine) override {
    m_base = m_get();
    int legs = Steps(m_spec.vibrato, m_spec.seconds, 2);
    // Kept within 0 to 180 so that the one-axis strength factor below stays between 0 and 1.
    float spread = Clamp(m_spec.randomness, 0.0f, 180.0f);
    float angle = system.Random01(engine) * 360;
    // One point more than there are legs. The loop leaves the first and last at zero, so the shake
    // starts and ends at the base.
    m_points.assign(static_cast<size_t>(legs) + 1, Vec2{});
    for (int i = 1; i < legs; ++i) {
      // With 10 legs, point 5 has half strength and point 9 a tenth.
      float fade = m_spec.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(legs) : 1;
      float jitter = (system.Random01(engine) * 2 - 1) * spread;
      Vec2 offset;
      if (m_oneAxis) {
        // Alternate sides, each jolt up to randomness/180 short of full strength.
        float side = i % 2 ? 1.0f : -1.0f;
        offset = {side * m_spec.strength.x * (1 - std::fabs(jitter) / 180), 0};
      } else {
        // Turning by about 180 degrees throws each jolt to the other side of the last; the first
        // keeps the random angle.
        angle += (i == 1 ? 0 : 180) + jitter;
        offset = Scale(Rotate({1, 0}, angle), m_spec.strength);
      }
      m_points[static_cast<size_t>(i)] = offset * fade;
    }
  }
  void Apply(float progress) override {
    float legs = static_cast<float>(m_points.size() - 1);
    // With 4 legs, progress 0.625 gives 2.5: halfway between points 2 and 3. Progress 1 gives leg
    // 4, which has no end point, so the base is set instead.
    float at = Clamp01(progress) * legs;
    auto leg = static_cast<size_t>(at);
    if (leg >= m_points.size() - 1) return m_set(m_base);
    m_set(m_base + Lerp(m_points[leg], m_points[leg + 1], at - static_cast<float>(leg)));
  }

 private:
  std::function<Vec2()> m_get;
  std::function<void(Vec2)> m_set;
  ShakeSpec m_spec;
  bool m_oneAxis;
  Vec2 m_base;
  std::vector<Vec2> m_points;
};

// Travel from the start to the landing along an ease, with hops of parabolic height on top.
class JumpTrack final : public Track {
 public:
  JumpTrack(TweenTarget<Vec2> target, const JumpSpec& spec) : m_target(std::move(target)), m_spec(spec) {}
  void Begin(TweenSystem&, const Engine&) override { m_start = m_target.get(); }
  void Apply(float progress) override {
    Vec2 travel = Lerp(m_start, m_spec.to, EaseValue(m_spec.ease, progress));
    // The ease shapes the travel only; hops are spread evenly over progress. With 2 jumps,
    // progress 0.25 gives phase 0.5, where 4 * 0.5 * 0.5 is 1 and the height equals power.
    float hops = progress * static_cast<float>(m_spec.jumps < 1 ? 1 : m_spec.jumps);
    // Zero at the end, so the landing has no height left over.
    float phase = progress >= 1 ? 0 : hops - std::floor(hops);
    m_target.set(travel + Vec2{0, m_spec.power * 4 * phase * (1 - phase)});
  }

 private:
  TweenTarget<Vec2> m_target;
  JumpSpec m_spec;
  Vec2 m_start;
};

}  // namespace

std::unique_ptr<Track> MakePunchTrack(TweenTarget<Vec2> target, const PunchSpec& spec) {
  return std::make_unique<PunchTrack>(std::move(target), spec);
}

std::unique_ptr<Track> MakeShakeTrack(TweenTarget<Vec2> target, const ShakeSpec& spec) {
  return std::make_unique<ShakeTrack>(std::move(target.get), std::move(target.set), spec, false);
}

std::unique_ptr<Track> MakeShakeTrack(TweenTarget<float> target, const ShakeSpec& spec) {
  // The single value travels in x. The one-axis mode keeps y at zero, and the setter drops it.
  auto get = [get = std::move(target.get)] { return Vec2{get(), 0}; };
  auto set = [set = std::move(target.set)](Vec2 value) { set(value.x); };
  return std::make_unique<ShakeTrack>(get, set, spec, true);
}

std::unique_ptr<Track> MakeJumpTrack(TweenTarget<Vec2> target, const JumpSpec& spec) {
  return std::make_unique<JumpTrack>(std::move(target), spec);
}

Ref<TweenCore> Launch(Object& target, Animated property, std::unique_ptr<Track> track, Timing timing) {
  TweenSystem& system = TweenSystem::Of(target);
  auto core = std::make_unique<TweenCore>(system, target, timing);
  core->property = property;
  core->claims = true;
  core->track = std::move(track);
  // Shows a given start value at once rather than at the first animation step. It comes before
  // Start, which takes the core away.
  core->track->Prime();
  return system.Start(std::move(core));
}

}  // namespace engine::detail
