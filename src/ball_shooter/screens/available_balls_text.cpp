/*
 * Shows the ball count, read from ShootHandler every frame: the balls left while shooting, the
 * ammo otherwise. When the last ball leaves, Hide starts two routines at once: Fold flattens the
 * label, and Unfold waits until no ball is in flight before opening it again.
 */
#include "ball_shooter/screens/available_balls_text.h"

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void AvailableBallsText::OnCreate() {
  Register(*this);
  originalScale = GetTransform().LocalScale();
}

void AvailableBallsText::OnUpdate() {
  ShootHandler* shooter = ShootHandler::instance();
  if (!shooter) return;
  if (shooter->isShooting) {
    textToShow = std::to_string(shooter->ballsToShoot);
    // The count can stay at 0 for many frames; isHidden keeps Hide from starting again on each.
    if (shooter->ballsToShoot == 0 && !isHidden) Hide();
  } else if (!isHidden) {
    // While hidden, the text keeps its last value, so the label folds away as "x0".
    textToShow = std::to_string(shooter->ammos);
  }
  if (text) text->SetText("x" + textToShow);
}

void AvailableBallsText::Hide() {
  isHidden = true;
  StopRoutine(m_fold);
  m_fold = StartRoutine(Fold());
  StartRoutine(Unfold());
}

engine::Routine AvailableBallsText::Fold() {
  engine::Transform& transform = GetTransform();
  // Only the height shrinks; the width stays.
  const engine::Vec2 folded{originalScale.x, 0};
  while ((transform.LocalScale() - folded).Length() > 1e-5f) {
    transform.SetLocalScale(
        MoveTowards(transform.LocalScale(), folded, animationVelocity * GetEngine().GetTime().deltaTime));
    co_await engine::NextFrame();
  }
}

engine::Routine AvailableBallsText::Unfold() {
  while (BallsInFlight())
    co_await engine::EndOfFrame();
  // Unfolding cancels a fold still under way, so the two never pull the scale against each other.
  StopRoutine(m_fold);
  // Cleared before the label grows, so it already opens with the current count.
  isHidden = false;
  engine::Transform& transform = GetTransform();
  while ((transform.LocalScale() - originalScale).Length() > 1e-5f) {
    transform.SetLocalScale(
        MoveTowards(transform.LocalScale(), originalScale, animationVelocity * GetEngine().GetTime().deltaTime));
    co_await engine::NextFrame();
  }
}

}  // namespace ball_shooter
