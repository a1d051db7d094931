/*
 * Turns the drag state into the arrow's scale. OnUpdate picks full size or zero when aiming starts
 * or stops, and Animate starts the routine that steps the scale there over the next frames.
 */
#include "ball_shooter/shooting/arrow.h"

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/shooting/drag_handler.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

engine::Vec2 ScaleStep(engine::Vec2 current, engine::Vec2 target, float step) {
  return MoveTowards(current, target, step);
}

engine::Routine ScaleTowards(engine::Ref<engine::Component> owner, engine::Vec2 target, float speed) {
  while (owner) {
    engine::Transform& transform = owner->GetTransform();
    if ((transform.LocalScale() - target).Length() <= 1e-5f) break;
    // At 2.5 a second, a frame of 0.02 s moves the scale by 0.05.
    transform.SetLocalScale(ScaleStep(transform.LocalScale(), target, speed * owner->GetEngine().GetTime().deltaTime));
    co_await engine::NextFrame();
  }
  if (owner) owner->GetTransform().SetLocalScale(target);
}

void Arrow::OnCreate() {
  Register(*this);
  maxScale = GetTransform().LocalScale();
  // maxScale must be read before this, or the arrow would have zero as its full size.
  GetTransform().SetLocalScale(engine::Vec2{});
}

void Arrow::Animate(engine::Vec2 target) {
  // Two routines at once would pull the scale towards different targets.
  StopRoutine(m_animation);
  m_animation = StartRoutine(ScaleTowards(*this, target, showVelocity));
}

void Arrow::OnUpdate() {
  DragHandler* drag = DragHandler::instance();
  if (!drag || !drag->isDragging) {
    isShowing = false;
    // The end of a drag hides the arrow at once, without the shrinking animation.
    StopRoutine(m_animation);
    GetTransform().SetLocalScale(engine::Vec2{});
  } else if (drag->IsAiming(dragSensibility)) {
    if (!isShowing) {
      isShowing = true;
      Animate(maxScale);
    }
  } else if (isShowing) {
    isShowing = false;
    Animate({});
  }
}

}  // namespace ball_shooter
