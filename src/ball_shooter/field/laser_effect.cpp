/*
 * Flashes the beam by scaling its x from zero to full length over enlargementTime, then hides it.
 */
#include "ball_shooter/field/laser_effect.h"

#include "ball_shooter/core/move_towards.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/engine.h"

namespace ball_shooter {

void LaserEffect::OnCreate() {
  if (!laserSprite) return;
  // Read before Grow first overwrites the scale, since every later beam takes its full length from
  // here.
  originalScale = laserSprite->GetTransform().LocalScale();
  laserSprite->GetObject().SetActive(false);
}

void LaserEffect::TriggerLaserEffect() {
  if (!laserSprite) return;
  StopRoutine(m_grow);
  m_grow = StartRoutine(Grow());
}

engine::Routine LaserEffect::Grow() {
  engine::Transform& beam = laserSprite->GetTransform();
  laserSprite->GetObject().SetActive(true);
  beam.SetLocalScale(engine::Vec2{0, originalScale.y});
  float t = 0;
  while (t < 1) {
    co_await engine::NextFrame();
    t = engine::Clamp01(t + Progress(GetEngine().GetTime().deltaTime, enlargementTime));
    beam.SetLocalScale(engine::Vec2{originalScale.x * t, originalScale.y});
  }
  // Leaves the beam at full length for one more frame before hiding it.
  co_await engine::NextFrame();
  laserSprite->GetObject().SetActive(false);
}

}  // namespace ball_shooter
