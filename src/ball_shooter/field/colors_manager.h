#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The brick colours at full and at spent life; a brick blends between them by its share of the turn number.
class ColorsManager : public engine::Component, public SingleInstance<ColorsManager> {
 public:
  engine::Color brickColorOnMaxLife = engine::Color::Hex(0xFF5C7A);
  engine::Color brickColorOnMinLife = engine::Color::Hex(0xFFC93C);
  engine::Color brickTextColorOnMaxLife = engine::Color::Hex(0x17133A);
  engine::Color brickTextColorOnMinLife = engine::Color::Hex(0x17133A);

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
