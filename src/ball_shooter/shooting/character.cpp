/*
 * Copies the pointer's x to the figure each frame and switches the MainBall object on and off for
 * the volley code.
 */
#include "ball_shooter/shooting/character.h"

#include "ball_shooter/shooting/main_ball.h"
#include "ball_shooter/shooting/pointer.h"

namespace ball_shooter {

void Character::OnCreate() {
  Register(*this);
  // Only the height is used later, which keeps the figure level while it follows sideways.
  originalPosition = GetTransform().Position();
}

void Character::OnUpdate() {
  if (Pointer* pointer = Pointer::instance())
    GetTransform().SetPosition({pointer->GetTransform().Position().x, originalPosition.y});
}

void Character::HideBallSprite() {
  if (MainBall* ball = MainBall::instance()) ball->GetObject().SetActive(false);
}

void Character::ShowBallSprite() {
  if (MainBall* ball = MainBall::instance()) ball->GetObject().SetActive(true);
}

}  // namespace ball_shooter
