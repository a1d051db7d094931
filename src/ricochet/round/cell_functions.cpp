/*
 * Carries out what special cells do when a ball enters them or when they are destroyed in play.
 * Bomb and Striker collect targets through the range queries inherited from Function and pass the
 * list to HitAll. The others act on the ball itself, changing its ability, position or direction.
 * What they know of their cell comes through m_owner, so Initialize has to run before a trigger
 * arrives.
 */
#include "ricochet/round/cell_functions.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/brick_play_board.h"
#include "ricochet/round/camera_shake.h"
#include "ricochet/round/destroyable.h"
#include "ricochet/round/supporter.h"

namespace Ricochet::Function {
namespace {

// Each target is looked up again before its hit: an earlier hit may have destroyed and released it.
void HitAll(const std::vector<Destroyable*>& list, std::int32_t power, bool ignoreShield) {
  std::vector<engine::Ref<Destroyable>> targets(list.begin(), list.end());
  for (auto& target : targets)
    if (Destroyable* live = target.Get()) live->OnHit(power, ignoreShield);
}

}  // namespace

void Ability::OnTrigger(BrickPlayBoard& /*playBoard*/, Ball& ball) {
  // A ball that already has an ability keeps it, and this one is not applied.
  if (ball.CurAbility == Ball::Ability::None) ball.SetAbility(m_ability, m_value);
}

void Bomb::OnInvalidated() {
  std::vector<Destroyable*> list;
  // Range needs a size, so it goes to the box query; GetDestroyable finds nothing for it. An
  // m_range of 1 gives a square of side 2, reaching 1 unit each way.
  if (m_effectiveRange == EffectiveRange::Range)
    GetDestroyableInBoxedRange(2.0f * static_cast<float>(m_range), list);
  else
    GetDestroyable(m_effectiveRange, list);
  std::int32_t power = ContentConfigure::IsValidInstance() ? ContentConfigure::Instance()->m_bombPower : 200;
  HitAll(list, power, true);
  if (CameraShake* shake = CameraShake::Instance()) shake->ShakeCamera(0.2f, 0.015f);
}

void Shifter::Initialize(Cell& owner) {
  Function::Initialize(owner);
  // Local radius times world scale: a radius of 0.5 at scale 0.5 gives 0.25. It is measured once,
  // so later scaling is not followed.
  if (auto* circle = owner.GetObject().Get<engine::CircleCollider>())
    m_colliderRadius = circle->Radius() * owner.GetTransform().LossyScale().x;
}

void Shifter::OnTrigger(BrickPlayBoard& /*playBoard*/, Ball& ball) {
  engine::Random& random = GetEngine().GetRandom();
  float angle = 0;
  if (m_refDirection) {
    angle = std::fmod(m_refDirection->GetTransform().Rotation(), 360.0f);
    // fmod keeps the sign of its input, so -90 becomes 270 here.
    if (angle < 0) angle += 360;
    if (m_random) angle += m_spreadRange * random.Range(-1.0f, 1.0f);
  } else {
    angle = random.Range(0.0f, 360.0f);
  }
  Cell* owner = m_owner.Get();
  if (!owner) return;
  ball.SetPosition(owner->GetTransform().Position());
  ball.SetDirection(angle);
  // Reads position and rotation back from the ball, so it must follow both setters.
  ball.SetPosition(ball.GetTransform().Position() + Ball::Facing(ball.GetTransform().Rotation()) * m_colliderRadius);
}

void Striker::OnTrigger(BrickPlayBoard& /*playBoard*/, Ball& /*ball*/) {
  std::vector<Destroyable*> list;
  if (m_effectiveRange == EffectiveRange::Range)
    GetDestroyableInBoxedRange(2.0f * static_cast<float>(m_range), list);
  else
    GetDestroyable(m_effectiveRange, list);
  HitAll(list, m_power, false);
}

void Warp::OnTrigger(BrickPlayBoard& playBoard, Ball& ball) {
  if (m_warpType == WarpType::Out) return;
  ball.SetPosition(GetTransform().Position());
  if (auto* entry = dynamic_cast<Supporter*>(m_owner.Get())) playBoard.WarpOut(ball, *entry);
}

}  // namespace Ricochet::Function
