#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace QIB::Tween {

enum class Type : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
enum class LoopStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
enum class PlayDirection : std::int32_t { Reverse = -1, Toggle = 0, Forward = 1 };

// A tween placed on an object: timing, direction, looping and easing of a factor from 0 to 1, which a
// subclass applies to one property. It runs while enabled, in frames (or physics steps).
class Tweener : public engine::Component {
 public:
  bool m_playAtStart = false;
  Type m_easeType = Type::Linear;
  LoopStyle m_loopStyle = LoopStyle::Once;
  bool m_usePhysicsStep = false;
  bool m_ignoreTimeScale = true;  // real time, unless stepping with physics
  float m_delay = 0;              // seconds
  float m_duration = 1;           // seconds a pass
  bool m_steeperCurves = false;
  std::int32_t m_tweenGroup = 0;
  bool m_ignoreDelayAtReverse = false;

  // Sets the direction, rewinds, enables and advances once.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void ResetToBeginning();
  void Toggle();
  // Applies an eased factor.
  void Sample(float factor, bool finished);
  float TweenFactor() const { return m_factor; }
  void SetTweenFactor(float factor) { m_factor = engine::Clamp01(factor); }
  // Factor change a second; its sign is the direction.
  float AmountPerDelta();
  PlayDirection direction() const { return m_amountPerDelta < 0 ? PlayDirection::Reverse : PlayDirection::Forward; }
  void AddOnFinished(std::function<void()> callback) { m_onFinished.push_back(std::move(callback)); }
  void RemoveOnFinished() { m_onFinished.clear(); }
  // The eased value of a factor, as this tween's settings shape it.
  float Ease(float factor) const;
  // Copies the property's current value into the start or the end.
  virtual void SetStartToCurrentValue() {}
  virtual void SetEndToCurrentValue() {}

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

 protected:
  // Applies the eased factor to the property.
  virtual void OnUpdate(float factor, bool finished) = 0;
  virtual void OnFinish();

 private:
  void Advance(float step, double now);
  std::vector<std::function<void()>> m_onFinished;
  bool m_started = false;
  double m_startTime = 0;
  float m_curDuration = 0;
  float m_amountPerDelta = 1000;
  float m_factor = 0;
};

// Alpha of the canvas group, else the image or text on the object.
class AlphaTweener : public Tweener {
 public:
  float from = 1, to = 1;
  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }
  float Value() const;

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;
};

// Local position (or world position when m_worldSpace), in its parent's units.
class PositionTweener : public Tweener {
 public:
  engine::Vec2 m_fromPosition, m_toPosition;
  bool m_worldSpace = false;
  void SetStartToCurrentValue() override { m_fromPosition = Value(); }
  void SetEndToCurrentValue() override { m_toPosition = Value(); }
  engine::Vec2 Value() const;

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;
};

// Local rotation in degrees.
class RotationTweener : public Tweener {
 public:
  float m_fromEulerAngle = 0, m_toEulerAngle = 0;
  bool m_isQuaternionLerp = false;  // the short way round
  void SetStartToCurrentValue() override { m_fromEulerAngle = GetTransform().LocalRotation(); }
  void SetEndToCurrentValue() override { m_toEulerAngle = GetTransform().LocalRotation(); }

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;
};

// Local scale.
class ScaleTweener : public Tweener {
 public:
  engine::Vec2 m_from{1, 1}, m_to{1, 1};
  void SetStartToCurrentValue() override { m_from = GetTransform().LocalScale(); }
  void SetEndToCurrentValue() override { m_to = GetTransform().LocalScale(); }

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;
};

}  // namespace QIB::Tween
