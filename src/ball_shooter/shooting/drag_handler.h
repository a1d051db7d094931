#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The finger: where a press began, where it is now and where it was a frame ago, on the reference screen.
class DragHandler : public engine::Component, public SingleInstance<DragHandler> {
 public:
  bool isDragging = false;
  engine::Vec2 startTouchPoint, currentTouchPoint, lastFrameTouchPoint;

  // Reference-screen units between where the press began and where it is.
  float DistanceBetweenStartTouchPointAndCurrentTouchPoint() const;
  bool isDraggingDown() const { return startTouchPoint.y > currentTouchPoint.y; }
  // Drawn downwards by more than the least distance: the aim is on.
  bool IsAiming(float sensibility) const;
  // Sideways movement since the last frame, last x minus current x.
  float DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() const;

  void OnCreate() override { Register(*this); }
  void OnUpdate() override;

 private:
  void EndDrag();
};

}  // namespace ball_shooter
