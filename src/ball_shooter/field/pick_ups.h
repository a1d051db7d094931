#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

class RowObject;
class LaserEffect;

// What every pick-up shares: its cell, and the test that a ball has entered it.
class PickUp : public engine::Component {
 public:
  engine::Ref<RowObject> rowObject;

  void OnCreate() override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;

 protected:
  // A ball entered the pick-up; the ball's root object is given.
  virtual void Take(engine::Object& ball) = 0;
  // Pick-ups removed on their first use take effect only once, even for two balls in one step.
  bool m_taken = false;
};

// An extra ball for this volley and every later one.
class PlusBonus : public PickUp {
 protected:
  void Take(engine::Object& ball) override;
};

// One coin, paid into the shared balance at once.
class Coin : public PickUp {
 protected:
  void Take(engine::Object& ball) override;
};

// Hits every brick of its own row, for each ball that passes until the next step down.
class HorizontalBonus : public PickUp {
 public:
  engine::Ref<LaserEffect> laserEffect;

 protected:
  void Take(engine::Object& ball) override;
};

// Hits every brick in its column, in every row.
class VerticalBonus : public PickUp {
 public:
  engine::Ref<LaserEffect> laserEffect;

 protected:
  void Take(engine::Object& ball) override;
};

// Sends the ball off in one of five directions at random.
class BounceBonus : public PickUp {
 protected:
  void Take(engine::Object& ball) override;
};

// The force a bouncer gives for draw k of 0..4, as a direction times the ball's force f.
engine::Vec2 BouncerForce(int k, float f);

}  // namespace ball_shooter
