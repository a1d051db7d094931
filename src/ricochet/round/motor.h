#pragma once
#include <cstdint>

#include "ricochet/round/action.h"

namespace Ricochet::Action {

// Shuttles its moving part to and fro along a row or a column, speeding up from rest on every leg; moving
// down onto the bottom line fails the round.
class Motor : public Action {
 public:
  enum class Direction : std::int32_t { Horizontal = 0, Vertical = 1, OnewayHorizontal = 2, OnewayVertical = 3 };
  Direction m_direction = Direction::Horizontal;
  float m_speed = 1;
  std::int32_t m_range = 2;
  bool m_startToRightOrDown = true;
  float m_minSpeed = 1, m_maxSpeed = 1;
  engine::Ref<engine::Object> m_engineUpOrLeft, m_engineDownOrRight;
  engine::Ref<engine::Object> m_transform;  // the moving part; the motor's own object when unset

  void Move() { m_isActive = true; }
  void Stop() { m_isActive = false; }
  bool IsMoving() const { return m_isActive; }
  void OnChangedDirection();
  engine::Vec2 Offset() const { return m_movePosition; }
  float CurrentSpeed() const { return m_curSpeed; }

  void Initialize(Cell& owner) override;
  void OnDeployed() override;
  void OnScrollDown() override;
  void StoreCurrentState() override;
  void ResetoreState() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  bool Vertical() const { return m_direction == Direction::Vertical || m_direction == Direction::OnewayVertical; }
  void PrepareRange();
  void PickSpeed();
  void UpdateFlames();
  engine::Object& Part() const { return m_transform ? *m_transform : GetObject(); }

  float m_dstSpeed = 0, m_curSpeed = 0;
  engine::Vec2 m_initDirection{1, 0}, m_curDirection{1, 0}, m_movePosition;
  bool m_isActive = false, m_rightOrDown = true;
  float m_rangeMin = 0, m_rangeMax = 0;
  bool m_storedRightOrDown = true;
  float m_storedDstSpeed = 0, m_storedCurSpeed = 0;
  engine::Vec2 m_storedDirection{1, 0}, m_storedMovePosition;
};

}  // namespace Ricochet::Action
