#pragma once
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace ball_shooter {

// The dotted aiming line: it lengthens with the drag and fades away over the first turns of a game.
class HelpLine : public engine::Component {
 public:
  float pointerScaleRatio = 0.1f;  // scale per reference unit of drag
  engine::Color helpLineBaseColor;
  engine::Color helpLineHiddenAlphaColor;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Ref<engine::SpriteRenderer> m_sprite;
};

}  // namespace ball_shooter
