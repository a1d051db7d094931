/*
 * Adds speed times frame time, signed by direction, to an angle restarted from 0 on each enable,
 * then writes it to the target as an absolute rotation.
 */
#include "ricochet/round/rotator.h"

#include "engine/scene/engine.h"
#include "engine/support/random.h"

namespace Ricochet::Action {

void Rotator::OnEnable() {
  m_angle = 0;
  switch (m_direction) {
    case Direction::CW:
      m_dirFactor = -1;
      break;
    case Direction::CCW:
      m_dirFactor = 1;
      break;
    case Direction::Random:
      m_dirFactor = GetEngine().GetRandom().Range(0, 100) <= 50 ? 1.0f : -1.0f;
      break;
  }
}

void Rotator::OnUpdate() {
  m_angle += GetEngine().GetTime().deltaTime * m_speed * m_dirFactor;
  Target().GetTransform().SetLocalRotation(m_angle);
}

// Only the angle comes back; m_dirFactor stays as OnEnable chose it.
void Rotator::ResetoreState() {
  m_angle = m_storedAngle;
  Target().GetTransform().SetLocalRotation(m_angle);
}

}  // namespace Ricochet::Action
