/*
 * Shows a marker where a drag began, scaling it between zero and the size it had at creation.
 * OnUpdate polls the drag handler and starts a scale routine when aiming begins or stops, while
 * the end of the drag hides the marker at once.
 */
#include "ball_shooter/shooting/touch_point.h"

#include "ball_shooter/shooting/arrow.h"
#include "ball_shooter/shooting/drag_handler.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void TouchPoint::OnCreate() {
  originalScale = GetTransform().LocalScale();
  GetTransform().SetLocalScale(engine::Vec2{});
}

void TouchPoint::Animate(engine::Vec2 target) {
  StopRoutine(m_animation);
  m_animation = StartRoutine(ScaleTowards(*this, target, spawnVelocity));
}

void TouchPoint::OnUpdate() {
  DragHandler* drag = DragHandler::instance();
  if (!drag || !drag->isDragging) {
    StopRoutine(m_animation);
    GetTransform().SetLocalScale(engine::Vec2{});
    isShowing = false;
    canSetNewTouchPoint = true;
    return;
  }
  const bool aiming = drag->IsAiming(dragSensibility);
  if (aiming && !isShowing) {
    isShowing = true;
    // One placement per drag: when the aim is lost and regained before release, the marker grows
    // again at its old place.
    if (canSetNewTouchPoint) {
      if (engine::Camera* camera = engine::Camera::Main(GetEngine()))
        GetTransform().SetPosition(camera->ScreenToWorld(drag->startTouchPoint, GetEngine().GetViewport()));
      canSetNewTouchPoint = false;
    }
    Animate(originalScale);
  } else if (!aiming && isShowing) {
    isShowing = false;
    Animate({});
  }
}

}  // namespace ball_shooter
