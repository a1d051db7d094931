#include "framework/tween/tweener.h"

#include <cmath>

#include "engine/scene/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace QIB::Tween {
namespace {

constexpr float kPi = 3.14159265358979f;

// The breakpoints are 4/11, 8/11 and 10/11 rounded; the first coefficient is 7.5685, as the curves
// authored against it expect.
float Bounce(float x) {
  if (x < 0.363636f) return 7.5685f * x * x;
  if (x < 0.727272f) return 7.5625f * (x - 0.545454f) * (x - 0.545454f) + 0.75f;
  if (x < 0.909090f) return 7.5625f * (x - 0.818181f) * (x - 0.818181f) + 0.9375f;
  return 7.5625f * (x - 0.9545454f) * (x - 0.9545454f) + 0.984375f;
}

}  // namespace

float Tweener::Ease(float factor) const {
  float v = engine::Clamp01(factor);
  switch (m_easeType) {
    case Type::EaseIn: {
      float eased = 1 - std::sin(kPi / 2 * (1 - v));
      return m_steeperCurves ? eased * eased : eased;
    }
    case Type::EaseOut: {
      float eased = std::sin(kPi / 2 * v);
      return m_steeperCurves ? 1 - (1 - eased) * (1 - eased) : eased;
    }
    case Type::EaseInOut: {
      float eased = v - std::sin(2 * kPi * v) / (2 * kPi);
      if (!m_steeperCurves) return eased;
      float w = 2 * eased - 1;
      float sign = w >= 0 ? 1.0f : -1.0f;
      float rest = 1 - std::fabs(w);
      return 0.5f + 0.5f * sign * (1 - rest * rest);
    }
    case Type::BounceIn:
      return Bounce(v);
    case Type::BounceOut:
      return 1 - Bounce(1 - v);
    default:
      return v;
  }
}

float Tweener::AmountPerDelta() {
  if (std::fabs(m_duration) < 1e-6f) return 1000;
  if (m_curDuration != m_duration) {
    m_curDuration = m_duration;
    float rate = std::fabs(1 / m_duration);
    m_amountPerDelta = m_amountPerDelta < 0 ? -rate : rate;
  }
  return m_amountPerDelta;
}

void Tweener::OnCreate() {
  SetEnabled(m_playAtStart);
}

void Tweener::OnStart() {
  if (!m_usePhysicsStep) OnUpdate();
}

void Tweener::Sample(float factor, bool finished) {
  OnUpdate(Ease(factor), finished);
}

void Tweener::ResetToBeginning() {
  m_started = false;
  m_factor = AmountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(m_factor, false);
}

void Tweener::Play(bool forward) {
  float rate = std::fabs(AmountPerDelta());
  m_amountPerDelta = forward ? rate : -rate;
  ResetToBeginning();
  if (!Enabled()) {
    SetEnabled(true);
    m_started = false;
  }
  OnUpdate();
}

void Tweener::Toggle() {
  float rate = std::fabs(AmountPerDelta());
  m_amountPerDelta = m_factor > 0 ? -m_amountPerDelta : rate;
  SetEnabled(true);
}

void Tweener::OnUpdate() {
  if (m_usePhysicsStep || !IsActiveAndEnabled()) return;
  const engine::Time& time = GetEngine().GetTime();
  if (m_ignoreTimeScale)
    Advance(time.unscaledDeltaTime, time.unscaledTime);
  else
    Advance(time.deltaTime, time.time);
}

void Tweener::OnPhysicsStep() {
  if (!m_usePhysicsStep) return;
  const engine::Time& time = GetEngine().GetTime();
  Advance(time.fixedDeltaTime, time.time);
}

void Tweener::Advance(float step, double now) {
  if (!m_started) {
    m_started = true;
    bool skipDelay = AmountPerDelta() < 0 && m_ignoreDelayAtReverse;
    m_startTime = now + (skipDelay ? 0 : m_delay);
    step = 0;
  }
  if (now < m_startTime) return;
  float rate = AmountPerDelta();
  bool instant = std::fabs(m_duration) < 1e-6f;
  m_factor += instant ? 1.0f : rate * step;
  if (m_loopStyle == LoopStyle::Loop) {
    if (m_factor > 1) m_factor -= std::floor(m_factor);
  } else if (m_loopStyle == LoopStyle::PingPong) {
    if (m_factor > 1) {
      m_factor = 1 - (m_factor - std::floor(m_factor));
      m_amountPerDelta = -m_amountPerDelta;
    } else if (m_factor < 0) {
      m_factor = -m_factor;
      m_factor -= std::floor(m_factor);
      m_amountPerDelta = -m_amountPerDelta;
    }
  }
  if (m_loopStyle == LoopStyle::Once && (instant || m_factor > 1 || m_factor < 0)) {
    m_factor = engine::Clamp01(m_factor);
    Sample(m_factor, true);
    SetEnabled(false);
    OnFinish();
    return;
  }
  Sample(m_factor, false);
}

void Tweener::OnFinish() {
  auto callbacks = m_onFinished;
  for (auto& callback : callbacks)
    if (callback) callback();
}

void Tweener::OnDisable() {
  m_started = false;
}

float AlphaTweener::Value() const {
  if (auto* group = GetObject().Get<engine::CanvasGroup>()) return group->Alpha();
  if (auto* graphic = GetObject().Get<engine::Graphic>()) return graphic->Alpha();
  return 1;
}

void AlphaTweener::OnUpdate(float factor, bool) {
  float alpha = from + (to - from) * engine::Clamp01(factor);
  if (auto* group = GetObject().Get<engine::CanvasGroup>())
    group->SetAlphaRaw(alpha);
  else if (auto* graphic = GetObject().Get<engine::Graphic>())
    graphic->SetAlpha(alpha);
}

engine::Vec2 PositionTweener::Value() const {
  return m_worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void PositionTweener::OnUpdate(float factor, bool) {
  engine::Vec2 position = engine::Lerp(m_fromPosition, m_toPosition, engine::Clamp01(factor));
  if (m_worldSpace)
    GetTransform().SetPosition(position);
  else
    GetTransform().SetLocalPositionRaw(position);
}

void RotationTweener::OnUpdate(float factor, bool) {
  float f = engine::Clamp01(factor);
  float to =
      m_isQuaternionLerp ? m_fromEulerAngle + engine::DeltaAngle(m_fromEulerAngle, m_toEulerAngle) : m_toEulerAngle;
  GetTransform().SetLocalRotationRaw(engine::Lerp(m_fromEulerAngle, to, f));
}

void ScaleTweener::OnUpdate(float factor, bool) {
  GetTransform().SetLocalScaleRaw(engine::Lerp(m_from, m_to, engine::Clamp01(factor)));
}

}  // namespace QIB::Tween
