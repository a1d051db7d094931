#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RigidBody;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace ball_shooter {

// A fired ball: it flies at a constant speed, counts its bounces off the walls, and comes back to the
// launcher once the volley is over.
class Ball : public engine::Component {
 public:
  engine::Ref<engine::RigidBody> rigidBody;
  engine::Ref<engine::Collider> childCollider;
  engine::Ref<engine::SpriteRenderer> sprite;
  float velocity = 400;             // force of a shot or a bounce, over one physics step
  float pointerReturnVelocity = 8;  // units per second of the flight back
  int boundOnlyHits = 0;            // wall contacts in a row
  bool collidedWithSomething = false;
  bool returningToPointer = false;
  std::vector<engine::Color> Snakecolor;  // by the player's chosen colour

  // Fires the ball along a unit direction.
  void Shoot(engine::Vec2 direction);
  // A force over one physics step, given at once: a swept ball takes impulses only.
  void AddForce(engine::Vec2 force);
  // Every contact of the child collider; one for a ball that is gone is ignored.
  void OnChildCollisionEnter2D(const engine::Contact& contact);
  // Where the body is now, world units.
  engine::Vec2 BodyPosition() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine ReturnWatch();
  engine::Routine moveToPointer();
};

// Forwards the contacts of a ball's child collider to its ball.
class BallCollisionListener : public engine::Component {
 public:
  void OnContactBegin(const engine::Contact& contact) override;
};

}  // namespace ball_shooter
