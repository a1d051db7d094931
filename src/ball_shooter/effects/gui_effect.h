#pragma once
#include "ball_shooter/effects/element_alpha.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace ball_shooter {

// A one-shot animation of an interface element, run by its element when its canvas is shown. Its
// per-frame step runs while it executes; disabling the element stops it.
class GUIEffect : public engine::Component {
 public:
  float secondsToWaitToStart = 0;  // delay of the default start
  ElementAlpha alpha;

  virtual engine::RectTransform* rect() const { return m_rect; }
  virtual void setRect(engine::RectTransform* value) { m_rect = value; }
  virtual bool isExecuting() const { return m_executing; }
  virtual void setExecuting(bool value) { m_executing = value; }
  virtual bool isFinished() const { return m_finished; }
  virtual void setFinished(bool value) { m_finished = value; }

  // Takes the element's own rectangle.
  virtual void Initialize() { setRect(getRect()); }
  // One frame of the animation.
  virtual void EffectUpdate() {}
  // Waits the delay, then runs the effect to its end.
  virtual engine::Routine startEffect();
  // Puts the element back where the effect begins.
  virtual void reset() {}
  // The animation as a routine: by default a frame.
  virtual engine::Routine effect();
  virtual engine::RectTransform* getRect() const;

  // Finds what draws the element; an effect that overrides it calls it first.
  void OnCreate() override { alpha.Bind(GetObject()); }
  void OnUpdate() override;
  void OnDisable() override { setExecuting(false); }

 protected:
  float DeltaTime() const;
  // The size of the canvas the element sits in, interface units.
  engine::Vec2 CanvasSize() const;
  // Switches the step on and ends a frame later: the start of the fades, slides and growths.
  engine::Routine SwitchOn();

 private:
  engine::RectTransform* m_rect = nullptr;
  bool m_executing = false;
  bool m_finished = false;
};

}  // namespace ball_shooter
