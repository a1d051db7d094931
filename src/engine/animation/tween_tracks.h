/*
 * Defines the track that blends a value from start to end, and declares the makers of the effect
 * tracks and the launch step. Prime may write the start value at creation, Begin fixes both ends,
 * and Apply sets a point between them. It works for types that have both Lerp and an Add overload.
 */
#pragma once
#include <memory>
#include <utility>

#include "engine/animation/tween_core.h"
#include "engine/animation/tween_settings.h"
#include "engine/animation/tween_target.h"

namespace engine::detail {

inline float Add(float a, float b) {
  return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
  return a + b;
}
// Adds alpha too and does not clamp: 0.75 + 0.5 stays 1.25.
inline Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// A straight blend from a start to an end value along an ease.
template <class T>
class ValueTrack final : public Track {
 public:
  ValueTrack(TweenTarget<T> target, const TweenSpec<T>& spec)
      : m_target(std::move(target)), m_from(spec.from), m_to(spec.to), m_ease(spec.ease), m_relative(spec.relative) {}
  void Prime() override {
    if (m_from) m_target.set(*m_from);
  }
  void Begin(TweenSystem&, const Engine&) override {
    // Without a given start, the value is read only now, so changes made since creation count.
    m_start = m_from ? *m_from : m_target.get();
    // A relative end counts from the start: start 2 and to 3 end at 5.
    m_end = m_relative ? Add(m_start, m_to) : m_to;
  }
  void Apply(float progress) override { m_target.set(Lerp(m_start, m_end, EaseValue(m_ease, progress))); }

 private:
  TweenTarget<T> m_target;
  std::optional<T> m_from;
  T m_to;
  Ease m_ease;
  bool m_relative;
  T m_start{};
  T m_end{};
};

std::unique_ptr<Track> MakePunchTrack(TweenTarget<Vec2> target, const PunchSpec& spec);
std::unique_ptr<Track> MakeShakeTrack(TweenTarget<Vec2> target, const ShakeSpec& spec);
std::unique_ptr<Track> MakeShakeTrack(TweenTarget<float> target, const ShakeSpec& spec);
std::unique_ptr<Track> MakeJumpTrack(TweenTarget<Vec2> target, const JumpSpec& spec);

// Makes a tween of one track and hands it to the target's tween system.
Ref<TweenCore> Launch(Object& target, Animated property, std::unique_ptr<Track> track, Timing timing);

}  // namespace engine::detail
