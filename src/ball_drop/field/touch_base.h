#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace ball_drop {

// Reads the pointer once a frame for the field: a press over the interface is not the field's.
class TouchBase : public engine::Component {
 public:
  enum class TouchBaseType { TouchBegan = 0, TouchMove = 1, TouchFinished = 2 };
  using TouchFunc = std::function<void(int index, TouchBaseType type, engine::Vec2 screen)>;

  TouchFunc onTouched;
  std::function<void()> onLongTap;
  std::function<void()> onGesture;
  bool touchStarted = false;

  void RegistTouchFunc(TouchFunc func) { onTouched = std::move(func); }
  void RegistLongTapFunc(std::function<void()> func) { onLongTap = std::move(func); }
  void RegistArrowTapFunc(std::function<void()> func) { onGesture = std::move(func); }
  void ActiveOnTouched(int index, TouchBaseType type, engine::Vec2 screen);
  void ActiveOnLongTap();
  void ActiveOnGesture();
  // The primary finger's touch.
  void TouchEvent(TouchBaseType type, engine::Vec2 screen) { ActiveOnTouched(0, type, screen); }
  // The pointer of this frame; timDelta is unused, as input is read once a frame.
  void InvokeUpdate(float timDelta);

 private:
  bool m_pressed = false;
};

}  // namespace ball_drop
