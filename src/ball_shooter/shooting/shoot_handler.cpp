/*
 * Starts a volley when the finger lifts after a frame that ended with the arrow showing, and
 * spawns its balls one by one under BallsContainer. While isShooting is set, balls that fall back
 * fly to the pointer instead of moving it, so the whole volley leaves from one spot.
 */
#include "ball_shooter/shooting/shoot_handler.h"

#include <algorithm>

#include "ball_shooter/core/prefabs.h"
#include "ball_shooter/field/rows_manager.h"
#include "ball_shooter/flow/game_manager.h"
#include "ball_shooter/shooting/arrow.h"
#include "ball_shooter/shooting/ball.h"
#include "ball_shooter/shooting/balls_container.h"
#include "ball_shooter/shooting/character.h"
#include "ball_shooter/shooting/pointer.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void ShootHandler::Reset() {
  StopAllRoutines();
  ammos = 1;
  // Stopping the routine keeps it from clearing this flag itself, and a flag left set would make
  // every later ShootBalls end at once.
  isShooting = false;
}

void ShootHandler::OnUpdate() {
  GameManager* manager = GameManager::instance();
  if (!manager || manager->gameState != GameState::game) return;
  if (GetEngine().GetInput().PointerUp() && m_arrowWasShowing && !BallsInFlight()) StartRoutine(ShootBalls());
}

void ShootHandler::OnLateUpdate() {
  Arrow* arrow = Arrow::instance();
  m_arrowWasShowing = arrow && arrow->isShowing;
}

engine::Routine ShootHandler::ShootBalls() {
  if (isShooting) co_return;
  isShooting = true;
  ballsToShoot = ammos;
  Pointer* pointer = Pointer::instance();
  // Taken once for the volley, so all its balls share one direction.
  const engine::Vec2 direction = Pointer::DirectionOf(pointer ? pointer->lastRotation : 0);
  // ammos is read before each ball, so an extra ball taken during the volley is fired in it.
  for (int i = 0; i < ammos; ++i) {
    BallsContainer* container = BallsContainer::instance();
    Prefabs* prefabs = Prefabs::instance();
    if (container && prefabs && pointer) {
      engine::Object& ball = prefabs->Instantiate("Ball", &container->GetObject());
      ball.GetTransform().SetPosition(pointer->GetTransform().Position());
      if (Ball* shot = ball.Get<Ball>()) shot->Shoot(direction);
    }
    // If ammos grows from 1 to 3 during the volley, three rounds would take a count of 1 down to
    // -2 without the clamp.
    ballsToShoot = std::max(0, ballsToShoot - 1);
    // The wait follows the last ball too: 10 balls at 0.05 s keep isShooting set for about half a
    // second.
    co_await engine::Seconds(shootRatio);
  }
  if (Character* character = Character::instance()) character->HideBallSprite();
  isShooting = false;
  if (pointer) pointer->lastRotation = 0;
}

}  // namespace ball_shooter
