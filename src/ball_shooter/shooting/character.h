#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The launcher figure: it follows the pointer sideways and shows or hides the ball it holds.
class Character : public engine::Component, public SingleInstance<Character> {
 public:
  engine::Vec2 originalPosition;

  void HideBallSprite();
  void ShowBallSprite();

  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace ball_shooter
