#include "ball_drop/field/touch_base.h"

#include "engine/scene/engine.h"

namespace ball_drop {

void TouchBase::ActiveOnTouched(int index, TouchBaseType type, engine::Vec2 screen) {
  if (onTouched) onTouched(index, type, screen);
}

void TouchBase::ActiveOnLongTap() {
  if (onLongTap) onLongTap();
}

void TouchBase::ActiveOnGesture() {
  if (onGesture) onGesture();
}

void TouchBase::InvokeUpdate(float) {
  const engine::Input& input = GetEngine().GetInput();
  if (input.PointerDown()) {
    // A press that the interface took is not the field's.
    if (input.PressTakenByUi() || input.IsPointerOverUi()) {
      touchStarted = false;
      m_pressed = false;
      return;
    }
    touchStarted = true;
    m_pressed = true;
    TouchEvent(TouchBaseType::TouchBegan, input.PointerPosition());
    if (input.PointerUp() && !input.PointerHeld()) {
      m_pressed = false;
      touchStarted = false;
      TouchEvent(TouchBaseType::TouchFinished, input.PointerPosition());
    }
    return;
  }
  if (!m_pressed) return;
  if (input.PointerHeld()) {
    // A finger passing over a control does not move the aim; off it again, the aim follows.
    if (!input.IsPointerOverUi()) TouchEvent(TouchBaseType::TouchMove, input.PointerPosition());
  } else {
    m_pressed = false;
    touchStarted = false;
    TouchEvent(TouchBaseType::TouchFinished, input.PointerPosition());
  }
}

}  // namespace ball_drop
