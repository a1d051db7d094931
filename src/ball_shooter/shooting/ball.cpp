/*
 * Runs a fired ball from its impulse to its return. Contacts arrive through the listener on the
 * child collider and set the flags and counts that ReturnWatch and the stuck check read. The first
 * ball to fall below the pointer stops, and the pointer's slide to it destroys it. Later ones fly
 * to the pointer in moveToPointer and destroy themselves there. BottomBound's flag and
 * ShootHandler's isShooting decide which way a ball goes.
 */
#include "ball_shooter/shooting/ball.h"

#include "ball_shooter/core/move_towards.h"
#include "ball_shooter/core/tags.h"
#include "ball_shooter/shooting/bottom_bound.h"
#include "ball_shooter/shooting/pointer.h"
#include "ball_shooter/shooting/shoot_handler.h"
#include "ball_shooter/shooting/stuck_fixer.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"
#include "hub_services/player_data_manager.h"

namespace ball_shooter {

void Ball::OnCreate() {
  rigidBody = GetObject().Get<engine::RigidBody>();
  childCollider = GetObject().GetInChildren<engine::Collider>();
  sprite = GetObject().Get<engine::SpriteRenderer>();
}

void Ball::OnStart() {
  if (sprite && !Snakecolor.empty()) {
    const int chosen = hub_services::PlayerDataManager::inter(GetEngine()).Colorcount();
    // An index outside the list falls back to the first colour: with 5 colours, 7 or -1 gives
    // entry 0.
    const bool known = chosen >= 0 && chosen < static_cast<int>(Snakecolor.size());
    sprite->SetColor(Snakecolor[static_cast<size_t>(known ? chosen : 0)]);
  }
  const engine::Object* parent = GetObject().Parent();
  // A ball under a parent named MainBall gets no watch, so it is not sent back to the pointer.
  if (!parent || parent->Name() != "MainBall") StartRoutine(ReturnWatch());
}

void Ball::Shoot(engine::Vec2 direction) {
  AddForce(direction * velocity);
}

void Ball::AddForce(engine::Vec2 force) {
  // With a physics step of 0.02 s, a force of 400 becomes an impulse of 8.
  if (rigidBody) rigidBody->AddImpulse(force * GetEngine().GetTime().fixedDeltaTime);
}

engine::Vec2 Ball::BodyPosition() const {
  return GetTransform().Position();
}

void Ball::OnChildCollisionEnter2D(const engine::Contact& contact) {
  collidedWithSomething = true;
  if (contact.otherCollider && ParentTagged(*contact.otherCollider, "GameBounds")) {
    boundOnlyHits += 1;
    StuckFixer* fixer = StuckFixer::instance();
    // Equality, not "at least", asks for one bouncer per run of wall hits; a contact with
    // something else resets the run.
    if (fixer && boundOnlyHits == fixer->maxOnlyBoundHits) fixer->CreateBouncerAtCenterScreen(BodyPosition().y);
  } else {
    boundOnlyHits = 0;
  }
}

engine::Routine Ball::ReturnWatch() {
  while (!returningToPointer) {
    co_await engine::EndOfFrame();
    Pointer* pointer = Pointer::instance();
    BottomBound* bottom = BottomBound::instance();
    ShootHandler* shooter = ShootHandler::instance();
    if (!pointer || !bottom || !shooter) continue;
    // Level with the pointer does not count as back, since a volley's balls are placed at exactly
    // that height.
    if (BodyPosition().y >= pointer->GetTransform().Position().y) continue;
    if (bottom->firstBallReturnedToPointer || shooter->isShooting) {
      // A later ball that has touched nothing yet is left flying and looked at again next frame.
      if (collidedWithSomething) {
        returningToPointer = true;
        StartRoutine(moveToPointer());
      }
    } else {
      // The first ball back stops where it is; one stopped below the launcher always returns, even if
      // it touched nothing, or the turn would never end.
      if (rigidBody) rigidBody->SetVelocity({});
      returningToPointer = true;
      pointer->MoveToBall(*this);
      // Set before the slide has finished, so that the next ball to drop flies back instead of
      // starting a second slide.
      bottom->firstBallReturnedToPointer = true;
    }
  }
}

engine::Routine Ball::moveToPointer() {
  for (;;) {
    Pointer* pointer = Pointer::instance();
    if (!pointer || !rigidBody) co_return;
    // The flight back is the ball's whole motion: a bouncer it passes on the way must not relaunch it, or
    // the two would hold it in the air and the turn would never end.
    rigidBody->SetVelocity({});
    // Read anew each frame, because the pointer may still be sliding to the first ball.
    const engine::Vec2 target = pointer->GetTransform().Position();
    const float step = pointerReturnVelocity * GetEngine().GetTime().deltaTime;
    GetTransform().SetPosition(MoveTowards(BodyPosition(), target, step));
    if (engine::Distance(BodyPosition(), target) <= 1e-5f) {
      GetObject().Destroy();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void BallCollisionListener::OnContactBegin(const engine::Contact& contact) {
  engine::Object* parent = GetObject().Parent();
  Ball* ball = parent ? parent->Get<Ball>() : nullptr;
  if (ball && !ball->GetObject().IsDestroying()) ball->OnChildCollisionEnter2D(contact);
}

}  // namespace ball_shooter
