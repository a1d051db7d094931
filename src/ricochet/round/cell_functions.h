#pragma once
#include "ricochet/round/ball.h"
#include "ricochet/round/function.h"

namespace Ricochet::Function {

// Gives a ball without an ability this one.
class Ability : public Function {
 public:
  Ball::Ability m_ability = Ball::Ability::None;
  std::int32_t m_value = 1;
  void OnTrigger(BrickPlayBoard& playBoard, Ball& ball) override;
};

// Destroyed in play, it hits the destroyables in its range with the bomb power, through covers.
class Bomb : public Function {
 public:
  EffectiveRange m_effectiveRange = EffectiveRange::None;
  std::int32_t m_range = 1;
  void OnInvalidated() override;
};

// Sends a ball off in a new direction from its rim.
class Shifter : public Function {
 public:
  bool m_random = false;
  float m_spreadRange = 80;  // degrees either side
  engine::Ref<engine::Object> m_refDirection;
  float m_colliderRadius = 0;
  void Initialize(Cell& owner) override;
  void OnTrigger(BrickPlayBoard& playBoard, Ball& ball) override;
};

// Hits the destroyables in its range for every ball that enters; covers stop it.
class Striker : public Function {
 public:
  EffectiveRange m_effectiveRange = EffectiveRange::None;
  std::int32_t m_range = 1;
  std::int32_t m_power = 1;
  void OnTrigger(BrickPlayBoard& playBoard, Ball& ball) override;
};

// An entry warp hands the ball to an exit warp; an exit does nothing itself.
class Warp : public Function {
 public:
  enum class WarpType : std::int32_t { In = 0, Out = 1 };
  WarpType m_warpType = WarpType::In;
  void OnTrigger(BrickPlayBoard& playBoard, Ball& ball) override;
};

}  // namespace Ricochet::Function
