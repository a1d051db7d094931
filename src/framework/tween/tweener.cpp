/*
 * Moves a factor between 0 and 1 over time and lets each tween type turn it into an alpha, a
 * position, a rotation, a scale or a whole pose. The engine's update hooks call AdvanceOnce, which
 * picks a clock for Advance; that steps the factor, and Sample passes its eased value to the
 * type's own OnUpdate. The sign of m_amountPerDelta is the direction of play. The Begin forms take
 * the present value as the start, so they set both ends before anything is sampled.
 */
#include "framework/tween/tweener.h"

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace QIB::Tween {
namespace {

constexpr float kPi = 3.14159265358979f;

// The breakpoints are 4/11, 8/11 and 10/11 rounded; the first coefficient is 7.5685, as the curves
// authored against it expect.
float Bounce(float x) {
  // Four parabolas in a row. Each of the last three dips midway between its breakpoints, to 0.75,
  // 0.9375 and 0.984375, and returns to about 1.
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
      // Halfway, at 0.5, this gives about 0.293, and the steeper form squares it to about 0.086.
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
      // Moves the curve to -1..1 around its middle so that both halves are steepened alike. For v
      // = 0.25, eased is about 0.091, w about -0.818 and the result about 0.017.
      float w = 2 * eased - 1;
      float sign = w >= 0 ? 1.0f : -1.0f;
      float rest = 1 - std::fabs(w);
      return 0.5f + 0.5f * sign * (1 - rest * rest);
    }
    // This one bounces as it arrives at 1; BounceOut is its mirror image and bounces near 0.
    case Type::BounceIn:
      return Bounce(v);
    case Type::BounceOut:
      return 1 - Bounce(1 - v);
    default:
      return v;
  }
}

float Tweener::AmountPerDelta() {
  // Avoids dividing by zero; Advance finishes such a tween in one step.
  if (std::fabs(m_duration) < 1e-6f) return 1000;
  if (m_curDuration != m_duration) {
    m_curDuration = m_duration;
    float rate = std::fabs(1 / m_duration);
    // The sign is kept, so a duration changed during a reverse play alters the speed and not the
    // direction.
    m_amountPerDelta = m_amountPerDelta < 0 ? -rate : rate;
  }
  return m_amountPerDelta;
}

void Tweener::OnCreate() {
  // m_begun remembers a Restart that came before creation; without it this line would switch that
  // tween off again.
  SetEnabled(m_playAtStart || m_begun);
  m_begun = false;
}

void Tweener::Restart(float duration, float delay) {
  m_started = false;
  m_factor = 0;
  m_delay = delay;
  m_duration = duration;
  m_curDuration = duration;
  // The rate is set afresh as positive, so a component last played in reverse runs forward again.
  m_amountPerDelta = duration > 0 ? 1 / duration : 1000;
  m_loopStyle = LoopStyle::Once;
  if (!Created()) m_begun = true;
  SetEnabled(true);
}

void Tweener::EndAtOnceIfInstant(float duration) {
  if (duration > 0) return;
  // Shows the end value without waiting for an update, so both ends have to be set before this is
  // called. A negative duration counts as instant too.
  Sample(1, true);
  SetEnabled(false);
}

void Tweener::OnStart() {
  AdvanceOnce();
}

void Tweener::Sample(float factor, bool finished) {
  OnUpdate(Ease(factor), finished);
}

void Tweener::ResetToBeginning() {
  m_started = false;
  // A reverse play begins at 1. The start value is shown at once, even when a delay follows.
  m_factor = AmountPerDelta() < 0 ? 1.0f : 0.0f;
  Sample(m_factor, false);
}

void Tweener::Play(bool forward) {
  float rate = std::fabs(AmountPerDelta());
  m_amountPerDelta = forward ? rate : -rate;
  // Has to follow the change of sign, which decides the end to begin from.
  ResetToBeginning();
  if (!Enabled()) {
    SetEnabled(true);
    m_started = false;
  }
  AdvanceOnce();
}

void Tweener::Toggle() {
  float rate = std::fabs(AmountPerDelta());
  // The factor is not reset: a tween at 0.4 turns round and goes on from 0.4, while one at 0 is
  // sent forward.
  m_amountPerDelta = m_factor > 0 ? -m_amountPerDelta : rate;
  SetEnabled(true);
}

void Tweener::OnUpdate() {
  if (!m_usePhysicsStep) AdvanceOnce();
}

void Tweener::OnPhysicsStep() {
  if (m_usePhysicsStep) AdvanceOnce();
}

void Tweener::AdvanceOnce() {
  // Needed because OnStart and Play call this directly, whatever the state of the object.
  if (!IsActiveAndEnabled()) return;
  const engine::Time& time = GetEngine().GetTime();
  // The physics clock takes precedence over m_ignoreTimeScale.
  if (m_usePhysicsStep)
    Advance(time.fixedDeltaTime, time.time);
  else if (m_ignoreTimeScale)
    Advance(time.unscaledDeltaTime, time.unscaledTime);
  else
    Advance(time.deltaTime, time.time);
}

void Tweener::Advance(float step, double now) {
  if (!m_started) {
    m_started = true;
    bool skipDelay = AmountPerDelta() < 0 && m_ignoreDelayAtReverse;
    m_startTime = now + (skipDelay ? 0 : m_delay);
    // The first step only sets the start time and adds nothing, so the tween begins exactly at its
    // end value and not one frame into the move.
    step = 0;
  }
  if (now < m_startTime) return;
  float rate = AmountPerDelta();
  bool instant = std::fabs(m_duration) < 1e-6f;
  m_factor += instant ? 1.0f : rate * step;
  if (m_loopStyle == LoopStyle::Loop) {
    // The excess is carried into the next round: 1.25 becomes 0.25.
    if (m_factor > 1) m_factor -= std::floor(m_factor);
  } else if (m_loopStyle == LoopStyle::PingPong) {
    if (m_factor > 1) {
      // The excess is reflected: 1.2 becomes 0.8 and the play turns back. Below zero, -0.1 becomes
      // 0.1 and it turns forward.
      m_factor = 1 - (m_factor - std::floor(m_factor));
      m_amountPerDelta = -m_amountPerDelta;
    } else if (m_factor < 0) {
      m_factor = -m_factor;
      m_factor -= std::floor(m_factor);
      m_amountPerDelta = -m_amountPerDelta;
    }
  }
  // A factor of exactly 1 is not past the end, so with an ordinary duration the finish comes on
  // the next step.
  if (m_loopStyle == LoopStyle::Once && (instant || m_factor > 1 || m_factor < 0)) {
    m_factor = engine::Clamp01(m_factor);
    Sample(m_factor, true);
    // Switched off before OnFinish, so that a callback can start the tween again without having it
    // stopped afterwards.
    SetEnabled(false);
    OnFinish();
    return;
  }
  Sample(m_factor, false);
}

FinishEvent::Handle FinishEvent::Add(std::function<void()> callback) {
  Handle handle = m_next++;
  m_callbacks.emplace_back(handle, std::move(callback));
  return handle;
}

void FinishEvent::Remove(Handle handle) {
  std::erase_if(m_callbacks, [handle](const auto& entry) { return entry.first == handle; });
}

void FinishEvent::Invoke() const {
  // A copy is walked because a callback may add or remove entries. One removed during the round is
  // still called in it.
  auto callbacks = m_callbacks;
  for (const auto& [handle, callback] : callbacks)
    if (callback) callback();
}

void Tweener::OnFinish() {
  OnFinishEvent.Invoke();
}

void Tweener::OnDisable() {
  // The factor stays, but the next advance counts the delay anew.
  m_started = false;
}

void AlphaTweener::Prepare() const {
  // The targets are looked up once, so a component added to the object later is not noticed.
  if (m_isPrepared) return;
  engine::Object& object = GetObject();
  m_canvasGroup = object.Get<engine::CanvasGroup>();
  m_spriteRenderer = object.Get<engine::SpriteRenderer>();
  m_graphic = object.Get<engine::Graphic>();
  m_worldText = object.Get<engine::WorldText>();
  m_isPrepared = true;
}

float AlphaTweener::Value() const {
  Prepare();
  // The order must match OnUpdate, so that the value read as the start belongs to the component
  // that is then written.
  if (auto* group = m_canvasGroup.Get()) return group->Alpha();
  if (auto* sprite = m_spriteRenderer.Get()) return sprite->GetColor().a;
  if (auto* graphic = m_graphic.Get()) return graphic->Alpha();
  if (auto* text = m_worldText.Get()) return text->GetColor().a;
  return 1;
}

void AlphaTweener::OnUpdate(float factor, bool) {
  Prepare();
  float alpha = from + (to - from) * engine::Clamp01(factor);
  if (auto* group = m_canvasGroup.Get())
    group->SetAlphaRaw(alpha);
  else if (auto* sprite = m_spriteRenderer.Get())
    sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
  else if (auto* graphic = m_graphic.Get())
    graphic->SetAlpha(alpha);
  else if (auto* text = m_worldText.Get())
    text->SetColor(text->GetColor().WithAlpha(alpha));
}

engine::Vec2 PositionTweener::Value() const {
  // Value and Apply have to choose the same kind of position, or a tween would start with a jump.
  if (m_worldSpace) return GetTransform().Position();
  // An interface rectangle is placed by its anchored position: a layout pass would undo a local one.
  if (const engine::RectTransform* rect = GetObject().Rect()) return rect->AnchoredPosition();
  return GetTransform().LocalPosition();
}

void PositionTweener::OnUpdate(float factor, bool) {
  Apply(engine::Lerp(m_fromPosition, m_toPosition, engine::Clamp01(factor)));
}

void PositionTweener::Apply(engine::Vec2 position) {
  if (m_worldSpace)
    GetTransform().SetPosition(position);
  else if (engine::RectTransform* rect = GetObject().Rect())
    rect->SetAnchoredPosition(position);
  else
    GetTransform().SetLocalPositionRaw(position);
}

void RotationTweener::OnUpdate(float factor, bool) {
  float f = engine::Clamp01(factor);
  // From 350 to 10 degrees, the short way runs up to 370; without the flag the angle goes back
  // down through 180.
  float to =
      m_isQuaternionLerp ? m_fromEulerAngle + engine::DeltaAngle(m_fromEulerAngle, m_toEulerAngle) : m_toEulerAngle;
  GetTransform().SetLocalRotationRaw(engine::Lerp(m_fromEulerAngle, to, f));
}

void ScaleTweener::OnUpdate(float factor, bool) {
  GetTransform().SetLocalScaleRaw(engine::Lerp(m_from, m_to, engine::Clamp01(factor)));
}

// ---- the Begin forms: from the value now to the given end ----

AlphaTweener* AlphaTweener::Begin(engine::Object& object, float duration, float alpha) {
  auto* tween = Tweener::Begin<AlphaTweener>(object, duration);
  tween->from = tween->Value();
  tween->to = alpha;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

PositionTweener* PositionTweener::Begin(engine::Object& object, float duration, engine::Vec2 pos, bool worldSpace) {
  auto* tween = Tweener::Begin<PositionTweener>(object, duration);
  // Set before Value is called, which reads it to choose the space.
  tween->m_worldSpace = worldSpace;
  tween->m_fromPosition = tween->Value();
  tween->m_toPosition = pos;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void PositionTweener::MoveTo(engine::Vec2 pos) {
  // Starting from the present place lets a call in mid-move go on without a jump.
  m_fromPosition = Value();
  m_toPosition = pos;
  PlayForward();
}

RotationTweener* RotationTweener::Begin(engine::Object& object, float duration, float degrees) {
  auto* tween = Tweener::Begin<RotationTweener>(object, duration);
  tween->m_fromEulerAngle = object.GetTransform().LocalRotation();
  tween->m_toEulerAngle = degrees;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void RotationTweener::RotateTo(float degrees) {
  m_fromEulerAngle = GetTransform().LocalRotation();
  m_toEulerAngle = degrees;
  PlayForward();
}

ScaleTweener* ScaleTweener::Begin(engine::Object& object, float duration, engine::Vec2 scale) {
  auto* tween = Tweener::Begin<ScaleTweener>(object, duration);
  tween->m_from = object.GetTransform().LocalScale();
  tween->m_to = scale;
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

TransformTweener* TransformTweener::Begin(engine::Object& object, float duration, engine::Object& to) {
  return Begin(object, duration, nullptr, to);
}

TransformTweener* TransformTweener::Begin(engine::Object& object, float duration, engine::Object* from,
                                          engine::Object& to) {
  auto* tween = Tweener::Begin<TransformTweener>(object, duration);
  tween->m_fromTransform = from;
  tween->m_toTransform = &to;
  // This pose is the start when no start object is given.
  tween->TakeSnapshot();
  tween->EndAtOnceIfInstant(duration);
  return tween;
}

void TransformTweener::OnCreate() {
  Tweener::OnCreate();
  // Gives a tween that was set up without Begin a start pose as well.
  TakeSnapshot();
}

void TransformTweener::TakeSnapshot() {
  m_position = GetTransform().Position();
  m_rotation = GetTransform().Rotation();
  m_scale = GetTransform().LocalScale();
}

void TransformTweener::TransformTo(engine::Object& to) {
  TakeSnapshot();
  // An earlier start object would otherwise take precedence over the snapshot.
  m_fromTransform = nullptr;
  m_toTransform = &to;
  PlayForward();
}

void TransformTweener::OnUpdate(float factor, bool finished) {
  engine::Object* to = m_toTransform.Get();
  if (!to) return;
  float f = engine::Clamp01(factor);
  // Both objects are read anew at each update, so the path follows them if they move.
  engine::Object* from = m_fromTransform.Get();
  engine::Vec2 position = from ? from->GetTransform().Position() : m_position;
  float rotation = from ? from->GetTransform().Rotation() : m_rotation;
  engine::Vec2 scale = from ? from->GetTransform().LocalScale() : m_scale;
  const engine::Transform& target = to->GetTransform();
  engine::Transform& own = GetTransform();
  own.SetPosition(engine::Lerp(position, target.Position(), f));
  // The short way round, as a blend of two rotations goes.
  own.SetRotation(rotation + engine::DeltaAngle(rotation, target.Rotation()) * f);
  // Scale is blended as a local value, while position and rotation are not.
  own.SetLocalScaleRaw(engine::Lerp(scale, target.LocalScale(), f));
  if (finished && m_parentWhenFinished) GetObject().SetParent(to, true);
}

}  // namespace QIB::Tween
