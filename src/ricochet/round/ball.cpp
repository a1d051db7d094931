/*
 * Drives one ball from launch to drop. Activate places it and resets its contact state,
 * SetDirection sends it along an angle kept off the axes, and each physics step brings a slow ball
 * back up to speed. Contacts are sorted by the layer of the other object into bottom, wall and
 * destroyable, using the layers in the shared configuration. The current ability changes the hit
 * power, the size or what happens at the bottom.
 */
#include "ricochet/round/ball.h"

#include <cmath>
#include <limits>

#include "ricochet/data/content_configure.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/sfx.h"

namespace Ricochet {
namespace {

constexpr float kDegrees = 57.29577951308232f;

// Read afresh at each call, so a change of tuning reaches balls already in flight.
float BallSpeed() {
  return ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_ballSpeed : 16.0f;
}

// The signed shortest turn from b to a, in (-180, 180].
float DeltaAngle(float a, float b) {
  // The remainder lies between -360 and 360, so one correction is enough: from -170 to 170 the
  // difference is 340, which becomes a turn of -20.
  float d = std::fmod(a - b, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

engine::Vec2 Ball::Facing(float degrees) {
  float radians = degrees / kDegrees;
  return {-std::sin(radians), std::cos(radians)};
}

// FullPower gives the largest 32-bit value, so adding to the result would overflow. PowerUp adds
// its value: a default of 1 and a value of 4 give 5.
std::int32_t Ball::Power() const {
  if (CurAbility == Ability::FullPower) return std::numeric_limits<std::int32_t>::max();
  if (CurAbility == Ability::PowerUp) return m_defaultPower + m_abilityValue;
  return m_defaultPower;
}

engine::Vec2 Ball::Velocity() const {
  return m_rigidBody ? m_rigidBody->Velocity() : engine::Vec2{};
}

void Ball::OnCreate() {
  Entity::OnCreate();
  m_rigidBody = GetObject().Get<engine::RigidBody>();
  if (m_rigidBody) m_rigidBody->Sleep();
  m_collider = GetObject().Get<engine::CircleCollider>();
  if (m_collider) m_collider->SetRadius(m_radius);
  m_curRadius = m_radius;
  // Slopes of 3.5 and 86.5 degrees from the horizontal, about 0.061 and 16.35; BounceCorrection
  // compares with these instead of computing an angle on each bounce.
  m_minTan = std::tan(3.5f / kDegrees);
  m_maxTan = std::tan(86.5f / kDegrees);
}

// Leaves the body put to sleep; the explicit wake-up is in SetDirection. The given direction is
// used as it is, without AdjustAngle.
void Ball::Activate(engine::Vec2 position, float direction, Ability ability, std::int32_t abilityValue) {
  GetObject().SetActive(true);
  SetAbility(ability, abilityValue);
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(direction);
  TurnOnCollider();
  m_bounceCount = 0;
  m_hitObjectId = -1;  // a new flight may touch first what the last one touched last
  if (m_rigidBody) {
    m_rigidBody->SetVelocity(Facing(direction) * (BallSpeed() + 1));
    m_rigidBody->Sleep();
  }
  IsActive = true;
}

// Size is worked out from m_radius and m_defScale, not from the current size, so repeated calls do
// not add up. A value of 150 gives a factor of 1.5, and a radius of 0.17 becomes 0.255. The other
// abilities go back to normal size.
void Ball::SetAbility(Ability ability, std::int32_t value) {
  m_abilityValue = value;
  CurAbility = ability;
  m_curRadius = m_radius;
  if (ability == Ability::SizeUp || ability == Ability::SizeDown) {
    float f = static_cast<float>(value) / 100.0f;
    if (m_renderer) m_renderer->GetTransform().SetLocalScale(m_defScale * f);
    m_curRadius = f * m_radius;
  } else if (m_renderer) {
    m_renderer->GetTransform().SetLocalScale(m_defScale);
    if (const engine::Sprite* sprite = m_sprites[static_cast<size_t>(ability)]) m_renderer->SetSprite(sprite);
  }
  if (m_collider) m_collider->SetRadius(m_curRadius);
}

void Ball::ResetAbility() {
  SetAbility(Ability::None, 0);
}

void Ball::Inactivate() {
  Entity::Inactivate();
  if (m_rigidBody) {
    m_rigidBody->SetVelocity({});
    m_rigidBody->Sleep();
  }
}

void Ball::Inactivate(engine::Vec2 point) {
  GetTransform().SetPosition(point);
  Inactivate();
}

void Ball::SetPosition(engine::Vec2 position) {
  if (m_rigidBody) m_rigidBody->Sleep();
  GetTransform().SetPosition(position);
}

// Pushes away from the axis on the side the angle is already on: 3 becomes 8, 88 becomes 83, and
// exactly 0 becomes 5.
float Ball::AdjustAngle(float angle) {
  for (float axis : {0.0f, 180.0f, 90.0f, -90.0f}) {
    float d = DeltaAngle(axis, angle);
    if (std::fabs(d) < MIN_ANGLE) return angle + (d > 0 ? -MIN_ANGLE : MIN_ANGLE);
  }
  return angle;
}

void Ball::SetDirection(float angle) {
  angle = AdjustAngle(angle);
  // The rotation is stored as well because OnPhysicsStep restarts a stalled ball along it.
  GetTransform().SetRotation(angle);
  if (!m_rigidBody) return;
  m_rigidBody->SetVelocity(Facing(angle) * BallSpeed());
  if (!m_rigidBody->IsAwake()) m_rigidBody->WakeUp();
}

// Only a lower limit: faster balls keep their speed. At a speed of 16, a velocity of (6, 8) has
// length 10 and is scaled by 1.6 to (9.6, 12.8). A nearly stopped ball has no usable direction, so
// it takes its rotation instead of a division by almost zero.
void Ball::OnPhysicsStep() {
  if (!IsActive || !m_rigidBody) return;
  engine::Vec2 velocity = m_rigidBody->Velocity();
  float speed = BallSpeed();
  float squared = velocity.x * velocity.x + velocity.y * velocity.y;
  if (squared <= 0.001f) {
    m_rigidBody->SetVelocity(Facing(GetTransform().Rotation()) * speed);
  } else if (squared < speed * speed) {
    m_rigidBody->SetVelocity(velocity * (speed / std::sqrt(squared)));
  }
}

void Ball::BounceCorrection() {
  engine::Vec2 v = m_rigidBody ? m_rigidBody->Velocity() : engine::Vec2{};
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  engine::Vec2 n = length > 0.00001f ? v * (1 / length) : engine::Vec2{};
  // A purely vertical flight has x = 0, and infinity places it above m_maxTan. A velocity of (16,
  // 0.5) has a ratio of about 0.031, below m_minTan, so it is corrected too.
  float ratio = n.x != 0 ? std::fabs(n.y / n.x) : std::numeric_limits<float>::infinity();
  if (length > 0.00001f && (ratio < m_minTan || ratio > m_maxTan))
    // The facing of the direction mirrored in x: the horizontal travel reverses before the push.
    SetDirection(std::atan2(n.x, n.y) * kDegrees);
  PlaySfx(GetEngine(), m_bounceSfx);
}

void Ball::OnContactBegin(const engine::Contact& contact) {
  if (!contact.other) return;
  const engine::Object& other = *contact.other;
  std::int32_t id = InstanceId(other);
  // A second touch of the same object in a row only counts as a bounce: no hit, drop or sound. It
  // also clears the id, so a third touch is handled in full again.
  if (id == m_hitObjectId) {
    m_hitObjectId = -1;
    ++m_bounceCount;
    return;
  }
  m_hitObjectId = id;
  const int layer = other.Layer();
  BrickPlayBoard* board = m_board.Get();
  const ContentConfigure* config = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance() : nullptr;
  // Without a configuration, -1 and an empty mask match no layer from 0 up, so contacts only add
  // to the bounce count.
  const int bottomLayer = config ? config->m_bottomLayer : -1;
  const std::uint32_t wallMask = config ? config->m_wallLayerMask : 0;
  const int destroyableLayer = config ? config->m_destroyableLayer : -1;
  if (layer == bottomLayer) {
    // A ball whose first contact is the bottom has just set out, so it is not reported as dropped.
    if (m_bounceCount < 1) {
      ++m_bounceCount;
      return;
    }
    if (CurAbility == Ability::Reflect && m_abilityValue >= 1) {
      --m_abilityValue;
      BounceCorrection();
      ++m_bounceCount;
      return;
    }
    // Moved before the callback, so the listener finds the ball at the point where it landed.
    GetTransform().SetPosition(contact.point);
    if (onDropped) onDropped(*this, contact.point);
    ++m_bounceCount;
    return;
  }
  // The range test comes first because shifting a 32-bit value by a negative amount or by 32 or
  // more is undefined.
  if (layer >= 0 && layer < 32 && (wallMask & (1u << static_cast<unsigned>(layer))) != 0) {
    if (board) board->OnHitWall(other);
    BounceCorrection();
    ++m_bounceCount;
    return;
  }
  if (layer == destroyableLayer && board) {
    if (Destroyable* target = board->FindDestroyable(other)) target->OnHit(Power(), false);
  }
  ++m_bounceCount;
}

}  // namespace Ricochet
