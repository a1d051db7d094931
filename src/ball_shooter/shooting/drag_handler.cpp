#include "ball_shooter/shooting/drag_handler.h"

#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/flow/game_manager.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

float DragHandler::DistanceBetweenStartTouchPointAndCurrentTouchPoint() const {
  return engine::Distance(startTouchPoint, currentTouchPoint);
}

bool DragHandler::IsAiming(float sensibility) const {
  return isDragging && isDraggingDown() && DistanceBetweenStartTouchPointAndCurrentTouchPoint() > sensibility;
}

float DragHandler::DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() const {
  return lastFrameTouchPoint.x - currentTouchPoint.x;
}

void DragHandler::EndDrag() {
  isDragging = false;
  startTouchPoint = currentTouchPoint = lastFrameTouchPoint = {};
}

void DragHandler::OnUpdate() {
  GameManager* manager = GameManager::instance();
  // Leaving play ends the drag, and so does a stopped clock (the tutorial or the pause panel is up), so
  // that no volley is fired under a panel.
  if (!manager || manager->gameState != GameState::game || GetEngine().TimeScale() == 0) return EndDrag();
  if (BallsInFlight()) {
    isDragging = false;
    return;
  }
  const engine::Input& input = GetEngine().GetInput();
  // A press on a control or an overlay is the interface's, not an aim.
  if (input.PointerDown() && !input.PressTakenByUi() && !input.IsPointerOverUi()) {
    isDragging = true;
    startTouchPoint = currentTouchPoint = lastFrameTouchPoint = input.PointerPosition();
  }
  if (input.PointerUp()) {
    isDragging = false;
    startTouchPoint = {};
  }
  if (isDragging) {
    lastFrameTouchPoint = currentTouchPoint;
    currentTouchPoint = input.PointerPosition();
  } else {
    currentTouchPoint = lastFrameTouchPoint = {};
  }
}

}  // namespace ball_shooter
