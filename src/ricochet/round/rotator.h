#pragma once
#include <cstdint>

#include "ricochet/round/action.h"

namespace Ricochet::Action {

// Turns its cell, or an anchor of it, at a steady speed while the cell is active.
class Rotator : public Action {
 public:
  enum class Direction : std::int32_t { Random = 0, CW = 1, CCW = 2 };
  engine::Ref<engine::Object> m_rotateAnchor;
  float m_speed = 1;  // degrees a second
  Direction m_direction = Direction::Random;

  float Angle() const { return m_angle; }
  float DirFactor() const { return m_dirFactor; }
  void StoreCurrentState() override { m_storedAngle = m_angle; }
  void ResetoreState() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::Object& Target() const { return m_rotateAnchor ? *m_rotateAnchor : GetObject(); }
  float m_angle = 0, m_dirFactor = 1, m_storedAngle = 0;
};

}  // namespace Ricochet::Action
