/*
 * Moves a part back and forth along one axis around the place where it was deployed. OnDeployed
 * fixes the origin, range and speed, then OnLateUpdate adds to the offset m_movePosition each
 * frame and turns round at either end of the range. A part moving down also looks for the bottom
 * layer and reports to its owner cell when it gets there.
 */
#include "ricochet/round/motor.h"

#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/cell.h"

namespace Ricochet::Action {
namespace {

// Compares with a tolerance of one millionth of the larger value, so 2 and 2.000001 count as
// equal. The tiny fixed floor lets two zeros match.
bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 8 * 1.17549435e-38f);
}

}  // namespace

void Motor::OnCreate() {
  if (Vertical()) {
    m_initDirection = m_startToRightOrDown ? engine::Vec2{0, -1} : engine::Vec2{0, 1};
    // A vertical motor gets a travel of at least 1.
    if (m_range <= 0) m_range = 1;
  } else {
    m_initDirection = m_startToRightOrDown ? engine::Vec2{1, 0} : engine::Vec2{-1, 0};
  }
  m_curDirection = m_initDirection;
  if (m_engineUpOrLeft) m_engineUpOrLeft->SetActive(false);
  if (m_engineDownOrRight) m_engineDownOrRight->SetActive(false);
}

void Motor::Initialize(Cell& owner) {
  Action::Initialize(owner);
  if (m_engineUpOrLeft) m_engineUpOrLeft->SetActive(false);
  if (m_engineDownOrRight) m_engineDownOrRight->SetActive(false);
}

void Motor::OnDeployed() {
  m_deployedPosition = Part().GetTransform().LocalPosition();
  PrepareRange();
  PickSpeed();
  m_curDirection = m_initDirection;
  m_movePosition = {};
}

// Sets the allowed offsets from the deployed position. A range of 3 gives -3 to 3 for the two-way
// directions and only one side of 0 for the one-way ones.
void Motor::PrepareRange() {
  m_rangeMin = m_rangeMax = 0;
  m_rightOrDown = m_startToRightOrDown;
  if (m_range <= 0) return;
  auto range = static_cast<float>(m_range);
  switch (m_direction) {
    case Direction::Horizontal:
    case Direction::Vertical:
      m_rangeMin = -range;
      m_rangeMax = range;
      break;
    case Direction::OnewayHorizontal:
      if (m_startToRightOrDown)
        m_rangeMax = range;
      else
        m_rangeMin = -range;
      break;
    case Direction::OnewayVertical:
      // Down is negative y, so starting down with a range of 3 allows -3 to 0, the reverse of the
      // horizontal case.
      if (m_startToRightOrDown)
        m_rangeMin = -range;
      else
        m_rangeMax = range;
      break;
  }
}

void Motor::PickSpeed() {
  if (Approximately(m_minSpeed, m_maxSpeed))
    m_dstSpeed = m_minSpeed;
  else
    m_dstSpeed = GetEngine().GetRandom().Range(m_minSpeed, m_maxSpeed);
  // Each leg starts from rest and speeds up again in OnLateUpdate.
  m_curSpeed = 0;
}

// Lights the flame on the side opposite to the movement: moving right or down lights the one named
// up or left.
void Motor::UpdateFlames() {
  bool forward = m_rightOrDown;
  if (m_engineUpOrLeft) m_engineUpOrLeft->SetActive(forward);
  if (m_engineDownOrRight) m_engineDownOrRight->SetActive(!forward);
}

void Motor::OnEnable() {
  UpdateFlames();
}

void Motor::OnDisable() {
  m_isActive = false;
  if (m_engineUpOrLeft) m_engineUpOrLeft->SetActive(false);
  if (m_engineDownOrRight) m_engineDownOrRight->SetActive(false);
}

void Motor::OnChangedDirection() {
  m_curDirection = m_curDirection * -1.0f;
  m_rightOrDown = !m_rightOrDown;
  UpdateFlames();
  PickSpeed();
}

void Motor::OnLateUpdate() {
  if (!m_isActive) return;
  float dt = GetEngine().GetTime().deltaTime;
  // Gains 0.2 per second, so a target speed of 1 takes 5 seconds to reach.
  if (m_curSpeed < m_dstSpeed) m_curSpeed = std::fmin(m_dstSpeed, m_curSpeed + 0.2f * dt);
  m_movePosition = m_movePosition + m_curDirection * (m_curSpeed * dt);
  float along = Vertical() ? m_movePosition.y : m_movePosition.x;
  if (along <= m_rangeMin || along >= m_rangeMax) {
    // Puts the offset exactly on the end it passed, so overshoot from long frames does not add up.
    float bound = along <= m_rangeMin ? m_rangeMin : m_rangeMax;
    if (Vertical())
      m_movePosition.y = bound;
    else
      m_movePosition.x = bound;
    OnChangedDirection();
  }
  engine::Object& part = Part();
  part.GetTransform().SetLocalPosition(m_deployedPosition + m_movePosition);
  // Sideways and upward movement cannot reach the bottom, so only a part going down casts the ray.
  if (m_curDirection.y >= 0) return;
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (!physics || !ContentConfigure::IsValidInstance()) return;
  int bottom = ContentConfigure::Instance()->m_bottomLayer;
  engine::PhysicsFilter filter{.layerMask = 1u << static_cast<unsigned>(bottom), .triggers = false};
  if (physics->RayCast(part.GetTransform().Position(), m_curDirection, 0.5f, filter)) {
    // Stopping first means the owner is told once and not on every later frame.
    m_isActive = false;
    if (Cell* owner = m_owner.Get()) owner->OnHitFailedLine();
  }
}

// Shifts only the origin; the offset and its range stay valid, and the part moves down at the next
// active update.
void Motor::OnScrollDown() {
  m_deployedPosition.y -= 1;
}

void Motor::StoreCurrentState() {
  m_storedRightOrDown = m_rightOrDown;
  m_storedDstSpeed = m_dstSpeed;
  m_storedCurSpeed = m_curSpeed;
  m_storedDirection = m_curDirection;
  m_storedMovePosition = m_movePosition;
}

// Brings back the movement but not m_deployedPosition, so a scroll made since the state was stored
// remains.
void Motor::ResetoreState() {
  m_rightOrDown = m_storedRightOrDown;
  m_dstSpeed = m_storedDstSpeed;
  m_curSpeed = m_storedCurSpeed;
  m_curDirection = m_storedDirection;
  m_movePosition = m_storedMovePosition;
  UpdateFlames();
}

}  // namespace Ricochet::Action
