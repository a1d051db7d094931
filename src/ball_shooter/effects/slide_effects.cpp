/*
 * Slides elements in from, or out to, a spot just beyond one side of the canvas. OnStart records
 * the anchored position as the resting place, then calls reset, which measures the canvas, places
 * the element and works out its targets. startEffect repeats the placement with the stored canvas
 * size and switches the step on; EffectUpdate then moves the element until it arrives and marks
 * the effect finished.
 */
#include "ball_shooter/effects/slide_effects.h"

#include "ball_shooter/core/move_towards.h"
#include "engine/scene/rect_transform.h"

namespace ball_shooter {
namespace {
// Compares squared lengths: 1e-10 means a distance of 1e-5 units, which absorbs rounding without a
// square root.
bool Arrived(engine::Vec2 a, engine::Vec2 b) {
  return (a - b).LengthSquared() < 1e-10f;
}
}  // namespace

void SpawnFromSide::OnStart() {
  setRect(getRect());
  // Must be read before reset, which moves the element off screen; afterwards it would give the
  // off-screen spot.
  if (rect()) targetPoint = rect()->AnchoredPosition();
  reset();
}

// Half the canvas plus half the element, measured from the centre, clears the edge: a canvas 1000
// wide and an element 200 wide give x = -600 on the left. The overshoot lies on the far side of
// the target, so from the left it is targetPoint.x + 40 by default.
void SpawnFromSide::PlaceOffScreen() {
  engine::RectTransform* r = rect();
  if (!r) return;
  const engine::Vec2 size = r->Size(), canvas = parentCanvasSize;
  engine::Vec2 at = targetPoint;
  maxTargetPoint = targetPoint;
  switch (side) {
    case Side::top:
      at = {targetPoint.x, canvas.y / 2 + size.y / 2};
      maxTargetPoint.y -= maxReachOffset;
      break;
    case Side::bottom:
      at = {targetPoint.x, -canvas.y / 2 - size.y / 2};
      maxTargetPoint.y += maxReachOffset;
      break;
    case Side::left:
      at = {-canvas.x / 2 - size.x / 2, targetPoint.y};
      maxTargetPoint.x += maxReachOffset;
      break;
    case Side::right:
      at = {canvas.x / 2 + size.x / 2, targetPoint.y};
      maxTargetPoint.x -= maxReachOffset;
      break;
  }
  r->SetAnchoredPosition(at);
}

engine::Routine SpawnFromSide::startEffect() {
  PlaceOffScreen();
  maxPointReached = false;
  setFinished(false);
  return SwitchOn();
}

void SpawnFromSide::EffectUpdate() {
  engine::RectTransform* r = rect();
  if (!r) return;
  // This phase returns even on arrival, so the way back starts a frame later.
  if (!maxPointReached) {
    r->SetAnchoredPosition(MoveTowards(r->AnchoredPosition(), maxTargetPoint, animationVelocity * DeltaTime()));
    if (Arrived(r->AnchoredPosition(), maxTargetPoint)) maxPointReached = true;
    return;
  }
  r->SetAnchoredPosition(
      MoveTowards(r->AnchoredPosition(), targetPoint, afterMaxPointReachedAnimationVelocity * DeltaTime()));
  if (Arrived(r->AnchoredPosition(), targetPoint)) {
    setExecuting(false);
    setFinished(true);
  }
}

void SpawnFromSide::reset() {
  parentCanvasSize = CanvasSize();
  setRect(getRect());
  PlaceOffScreen();
  setExecuting(false);
  setFinished(false);
}

void MoveOffScreen::OnStart() {
  setRect(getRect());
  if (rect()) targetPoint = originalPosition = rect()->AnchoredPosition();
  reset();
}

// Changes one axis only; the other keeps its value from OnStart, so the slide runs straight.
void MoveOffScreen::SetOffScreenTarget() {
  engine::RectTransform* r = rect();
  if (!r) return;
  const engine::Vec2 size = r->Size(), canvas = parentCanvasSize;
  switch (side) {
    case Side::top:
      targetPoint.y = canvas.y / 2 + size.y / 2;
      break;
    case Side::bottom:
      targetPoint.y = -canvas.y / 2 - size.y / 2;
      break;
    case Side::left:
      targetPoint.x = -canvas.x / 2 - size.x / 2;
      break;
    case Side::right:
      targetPoint.x = canvas.x / 2 + size.x / 2;
      break;
  }
}

engine::Routine MoveOffScreen::startEffect() {
  // Back to the resting place first, so a replay slides the whole way again.
  if (rect()) rect()->SetAnchoredPosition(originalPosition);
  SetOffScreenTarget();
  setFinished(false);
  return SwitchOn();
}

void MoveOffScreen::EffectUpdate() {
  engine::RectTransform* r = rect();
  if (!r) return;
  r->SetAnchoredPosition(MoveTowards(r->AnchoredPosition(), targetPoint, animationVelocity * DeltaTime()));
  if (Arrived(r->AnchoredPosition(), targetPoint)) {
    setExecuting(false);
    setFinished(true);
  }
}

void MoveOffScreen::reset() {
  parentCanvasSize = CanvasSize();
  setRect(getRect());
  if (rect()) rect()->SetAnchoredPosition(originalPosition);
  SetOffScreenTarget();
  setExecuting(false);
  setFinished(false);
}

}  // namespace ball_shooter
