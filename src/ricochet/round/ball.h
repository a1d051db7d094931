#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "ricochet/round/entity.h"

namespace engine {
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace Ricochet {

// A swept ball of a volley: it keeps at least the tuning speed, nudges bounces off the axes, turns
// touches of destroyables into hits and reports where it left through the bottom.
class Ball : public Entity {
 public:
  enum class Ability : std::int32_t {
    None = 0,
    PowerUp = 1,
    FullPower = 2,
    Reflect = 3,
    Clone = 4,
    _DEPRECATED_01 = 5,
    SizeUp = 6,
    SizeDown = 7,
    _Max = 8
  };
  static constexpr float MIN_ANGLE = 5;

  float m_radius = 0.17f;
  engine::Ref<engine::SpriteRenderer> m_renderer;
  std::array<const engine::Sprite*, 8> m_sprites{};
  const engine::AudioClip* m_bounceSfx = nullptr;
  std::function<void(Ball&, engine::Vec2)> onDropped;
  std::int32_t m_defaultPower = 1;
  engine::Vec2 m_defScale{1, 1};
  Ability CurAbility = Ability::None;

  std::int32_t Power() const;
  float CurrentRadius() const { return m_curRadius; }
  std::int32_t AbilityValue() const { return m_abilityValue; }
  std::int32_t BounceCount() const { return m_bounceCount; }
  engine::Vec2 Velocity() const;
  // The direction of an angle in degrees, 0 up and counter-clockwise: (-sin, cos).
  static engine::Vec2 Facing(float degrees);

  using Entity::Activate;
  using Entity::Inactivate;
  // Launch at a world position along an angle (degrees).
  void Activate(engine::Vec2 position, float direction, Ability ability, std::int32_t abilityValue);
  void SetAbility(Ability ability, std::int32_t value);
  void ResetAbility();
  void Inactivate() override;
  void Inactivate(engine::Vec2 point);
  void SetPosition(engine::Vec2 position);
  // Moves the angle 5 degrees further from an axis it lies within 5 degrees of, then flies along it.
  void SetDirection(float angle);
  // The angle SetDirection settles on.
  static float AdjustAngle(float angle);

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const engine::Contact& contact) override;

 private:
  void BounceCorrection();
  engine::Ref<engine::CircleCollider> m_collider;
  engine::Ref<engine::RigidBody> m_rigidBody;
  float m_curRadius = 0.17f;
  std::int32_t m_hitObjectId = -1;
  std::int32_t m_bounceCount = 0;
  float m_minTan = 0, m_maxTan = 0;
  std::int32_t m_abilityValue = 0;
};

}  // namespace Ricochet
