#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Fires the volley on release: one ball per ammunition, a short time apart, all in the pointer's direction.
class ShootHandler : public engine::Component, public SingleInstance<ShootHandler> {
 public:
  int ammos = 1;             // balls per volley
  int ballsToShoot = 0;      // balls of this volley still to fire, never below 0
  float shootRatio = 0.05f;  // seconds between two balls
  bool isShooting = false;

  // The volley; a second one while the first fires ends at once.
  engine::Routine ShootBalls();
  // Ends the volley being fired, as a new game does.
  void Reset();

  void OnCreate() override { Register(*this); }
  void OnStart() override { ballsToShoot = ammos; }
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  bool m_arrowWasShowing = false;  // at the end of the last frame: the release is judged before the arrow sees it
};

}  // namespace ball_shooter
