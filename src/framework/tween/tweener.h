#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace QIB::Tween {

enum class Type : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5 };
enum class LoopStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2 };
enum class PlayDirection : std::int32_t { Reverse = -1, Toggle = 0, Forward = 1 };

// Callbacks without arguments, each removable by the handle its adding gave.
class FinishEvent {
 public:
  using Handle = std::uint32_t;
  Handle Add(std::function<void()> callback);
  void Remove(Handle handle);
  // Runs every callback; one may add or remove others meanwhile, which counts from the next raising.
  void Invoke() const;
  std::size_t Count() const { return m_callbacks.size(); }

 private:
  std::vector<std::pair<Handle, std::function<void()>>> m_callbacks;
  Handle m_next = 1;
};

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
  // Raised when a tween that runs once reaches its end; callbacks run in the order they were added.
  FinishEvent OnFinishEvent;
  FinishEvent::Handle AddOnFinished(std::function<void()> callback) { return OnFinishEvent.Add(std::move(callback)); }
  void RemoveOnFinished(FinishEvent::Handle handle) { OnFinishEvent.Remove(handle); }
  // Whether the tween counts as done; none of these tweens holds anything back once its pass has ended.
  virtual bool IsFinish() const { return true; }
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

  // The object's tween of type T in group 0 (a new one when it has none), rewound to run once over duration
  // seconds after delay seconds, and enabled.
  template <class T>
  static T* Begin(engine::Object& object, float duration, float delay = 0) {
    T* tween = object.Get<T>();
    if (tween && tween->m_tweenGroup != 0) {
      tween = nullptr;
      for (const auto& component : object.Components()) {
        auto* typed = dynamic_cast<T*>(component.get());
        if (typed && typed->m_tweenGroup == 0) {
          tween = typed;
          break;
        }
      }
    }
    if (!tween) tween = &object.Add<T>();
    tween->Restart(duration, delay);
    return tween;
  }

 protected:
  // Rewinds to run once, forward, and enables; a tween not yet created stays enabled through its creation.
  void Restart(float duration, float delay);
  // After a Begin form set the ends: a zero duration shows the end at once and stops.
  void EndAtOnceIfInstant(float duration);
  // Applies the eased factor to the property.
  virtual void OnUpdate(float factor, bool finished) = 0;
  virtual void OnFinish();

 private:
  // One step on the clock the tween follows: the physics step's, or the frame's scaled or unscaled one.
  void AdvanceOnce();
  void Advance(float step, double now);
  bool m_started = false;
  double m_startTime = 0;
  float m_curDuration = 0;
  float m_amountPerDelta = 1000;
  float m_factor = 0;
  bool m_begun = false;
};

// Alpha of the canvas group, else the image or text on the object.
class AlphaTweener : public Tweener {
 public:
  float from = 1, to = 1;
  // Fades from the current alpha to alpha over seconds.
  static AlphaTweener* Begin(engine::Object& object, float duration, float alpha);
  void SetStartToCurrentValue() override { from = Value(); }
  void SetEndToCurrentValue() override { to = Value(); }
  float Value() const;

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;

 private:
  // Finds what it fades on first use, the first present of: a canvas group, a sprite, an interface
  // picture or text, a world label.
  void Prepare() const;
  mutable bool m_isPrepared = false;
  mutable engine::Ref<engine::CanvasGroup> m_canvasGroup;
  mutable engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
  mutable engine::Ref<engine::Graphic> m_graphic;
  mutable engine::Ref<engine::WorldText> m_worldText;
};

// Local position (or world position when m_worldSpace), in its parent's units.
class PositionTweener : public Tweener {
 public:
  engine::Vec2 m_fromPosition, m_toPosition;
  bool m_worldSpace = false;
  // Moves from the current position to pos over seconds, in world units when worldSpace.
  static PositionTweener* Begin(engine::Object& object, float duration, engine::Vec2 pos, bool worldSpace = false);
  // Moves again from where it is now towards a new end.
  void MoveTo(engine::Vec2 pos);
  void SetCurrentValueToStart() { Apply(m_fromPosition); }
  void SetCurrentValueToEnd() { Apply(m_toPosition); }
  void SetStartToCurrentValue() override { m_fromPosition = Value(); }
  void SetEndToCurrentValue() override { m_toPosition = Value(); }
  engine::Vec2 Value() const;

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;

 private:
  void Apply(engine::Vec2 position);
};

// Local rotation in degrees.
class RotationTweener : public Tweener {
 public:
  float m_fromEulerAngle = 0, m_toEulerAngle = 0;
  bool m_isQuaternionLerp = false;  // the short way round
  // Turns from the current angle to degrees over seconds.
  static RotationTweener* Begin(engine::Object& object, float duration, float degrees);
  // Turns again from the current angle towards a new end.
  void RotateTo(float degrees);
  void SetCurrentValueToStart() { GetTransform().SetLocalRotationRaw(m_fromEulerAngle); }
  void SetCurrentValueToEnd() { GetTransform().SetLocalRotationRaw(m_toEulerAngle); }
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
  // Scales from the current scale to scale over seconds.
  static ScaleTweener* Begin(engine::Object& object, float duration, engine::Vec2 scale);
  void SetCurrentValueToStart() { GetTransform().SetLocalScaleRaw(m_from); }
  void SetCurrentValueToEnd() { GetTransform().SetLocalScaleRaw(m_to); }
  void SetStartToCurrentValue() override { m_from = GetTransform().LocalScale(); }
  void SetEndToCurrentValue() override { m_to = GetTransform().LocalScale(); }

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;
};

// Carries the object from a start pose to a target object's: world position and rotation and local scale,
// following the target as it moves. Without a start object, the pose it had when created (or last sent on by
// TransformTo) is the start.
class TransformTweener : public Tweener {
 public:
  engine::Ref<engine::Object> m_fromTransform;
  engine::Ref<engine::Object> m_toTransform;
  bool m_parentWhenFinished = false;  // become the target's child on arrival

  // Carries the object from its pose now to the target's over seconds.
  static TransformTweener* Begin(engine::Object& object, float duration, engine::Object& to);
  static TransformTweener* Begin(engine::Object& object, float duration, engine::Object* from, engine::Object& to);
  // Sets off again from the pose now towards a new target.
  void TransformTo(engine::Object& to);
  void OnCreate() override;

 protected:
  using Tweener::OnUpdate;  // the frame hook stays the base's
  void OnUpdate(float factor, bool finished) override;

 private:
  void TakeSnapshot();
  engine::Vec2 m_position;  // world
  float m_rotation = 0;     // world degrees
  engine::Vec2 m_scale{1, 1};
};

}  // namespace QIB::Tween
