#pragma once
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace ball_shooter {

// The beam a laser pick-up fires: it grows along its length in a flash and hides again.
class LaserEffect : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> laserSprite;
  float enlargementTime = 0.07f;  // seconds to full length
  engine::Vec2 originalScale;

  // Fires the beam again from nothing, ending a beam still growing.
  void TriggerLaserEffect();

  void OnCreate() override;

 private:
  engine::Routine Grow();
  engine::RoutineId m_grow = 0;
};

}  // namespace ball_shooter
