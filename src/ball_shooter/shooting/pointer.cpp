/*
 * Turns the pointer with the drag and, after a volley, slides it under the first ball back.
 * lastRotation outlives the drag, because the pointer itself stands upright again on release while
 * ShootHandler still needs the aim.
 */
#include "ball_shooter/shooting/pointer.h"

#include <cmath>

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/character.h"
#include "ball_shooter/shooting/drag_handler.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

engine::Vec2 Pointer::DirectionOf(float degrees) {
  return engine::Rotate({0, 1}, degrees);
}

float Pointer::NextRotation(float current, float dx) const {
  // The current turn read between -180 and 180, so that the limit holds either side of upright and one
  // fast flick cannot jump across it.
  float normalised = std::fmod(current, 360.0f);
  // fmod keeps the sign and leaves up to 360 either way: 350 becomes -10, the same turn.
  if (normalised > 180) normalised -= 360;
  if (normalised <= -180) normalised += 360;
  const float candidate = normalised - dx * rotationSensibility;
  // The sine of half the turn falls again past 180: a candidate of 300 gives sin 150 = 0.5 and
  // would pass the limit below.
  if (std::abs(candidate) >= 180) return current;
  // A turn past the limit is refused, not clamped: 80 degrees passes with 0.643, 82 fails with
  // 0.656.
  return std::abs(std::sin(candidate * engine::kDegToRad / 2)) < rotationLimit ? candidate : current;
}

void Pointer::OnUpdate() {
  DragHandler* drag = DragHandler::instance();
  engine::Transform& transform = GetTransform();
  if (!drag || !drag->isDragging) {
    transform.SetLocalRotation(0);
    return;
  }
  transform.SetLocalRotation(
      NextRotation(transform.LocalRotation(), drag->DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis()));
  lastRotation = transform.LocalRotation();
}

void Pointer::MoveToBall(Ball& ball) {
  StartRoutine(Slide(*this, ball));
}

engine::Routine Pointer::Slide(engine::Ref<Pointer> self, engine::Ref<Ball> ball) {
  for (;;) {
    co_await engine::EndOfFrame();
    // Either object may have gone during the wait.
    if (!self || !ball) co_return;
    engine::Transform& transform = self->GetTransform();
    const float ballX = ball->BodyPosition().x;
    if (transform.Position().x == ballX) break;
    const float step = self->moveToPointerVelocity * self->GetEngine().GetTime().deltaTime;
    transform.SetPosition(MoveTowards(transform.Position(), {ballX, transform.Position().y}, step));
  }
  if (Character* character = Character::instance()) character->ShowBallSprite();
  if (BottomBound* bottom = BottomBound::instance()) bottom->firstBallReturnedToPointer = true;
  // Destroyed last: BallsContainer clears the flag set above once no ball is left.
  ball->GetObject().Destroy();
}

}  // namespace ball_shooter
