#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
}

namespace ball_shooter {

// The field's walls: their inner faces give the field's width and its top-left corner.
class GameBounds : public engine::Component, public SingleInstance<GameBounds> {
 public:
  engine::Ref<engine::BoxCollider> uppderBound, leftBound, rightBound, bottomBound;

  // The inner width between the side walls, world units.
  float GetWidth() const;
  // The inner corner of the left and upper walls, world units.
  engine::Vec2 topLeftCorner() const;

  void OnCreate() override { Register(*this); }
};

}  // namespace ball_shooter
