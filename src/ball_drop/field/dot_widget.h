#pragma once
#include "ball_drop/field/widget.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
class RigidBody;
class CircleCollider;
struct Contact;
}  // namespace engine

namespace ball_drop {

// Physics layers of the balls: flying balls pass through each other, caged ones pile up.
inline constexpr int kFlyingLayer = 8;
inline constexpr int kCagedLayer = 9;

// A ball: in the cage, moved by the game along the chute or a lane, or flying.
class DotWidget : public Widget {
 public:
  enum class DotStatus { CAGE = 0, HOLD = 1, FREE = 2 };
  static constexpr float radius = 16;  // field units

  DotStatus mStatus = DotStatus::CAGE;
  engine::Ref<engine::SpriteRenderer> baseDot;
  engine::Ref<engine::TrailRenderer> trail;
  engine::Ref<engine::RigidBody> mRigidbody;
  engine::Ref<engine::CircleCollider> collider;
  bool isDead = false;
  bool isDouble = false;
  bool acceptShoot = true;  // belongs to the next volley
  engine::Vec2 targetPos;   // world units, while HOLD
  float speed = 0.1f;       // world units a frame, while HOLD
  engine::Vec2 force;       // launch velocity, world units a second

  void SetStatus(DotStatus status);
  // Ready or returning look; with updateOnly the readiness stays.
  void SwitchShooter(bool needShoot, bool updateOnly);
  // With force the body stops being simulated; otherwise it is, dynamic or kinematic.
  void SwitchRigidbody(bool isDynamic, bool stop);
  bool Simulated() const;
  void SwitchTrail(bool needTrail);
  void SetGravity(float gravity);
  float Gravity() const;
  // velocity := vec (plus the current one when isAdd); force := the result.
  void Force(engine::Vec2 vec, bool isAdd);
  engine::Vec2 Velocity() const;
  // Sends the ball towards a world point at speed world units a frame.
  void MvToTarget(engine::Vec2 pos, float newSpeed);
  void UpdateSize();
  // Toggles the double size; the new flag.
  bool DoubleSize();
  void CopyToParams(DotWidget& target, bool needSameLevel) const;
  // A hit makes no effect of the ball's own; the block it hits plays the skin's sound.
  void SwitchCrash() {}
  engine::Vec2 WorldPosition() const;
  // Places the ball at a world point, through the body when it is simulated.
  void PlaceAt(engine::Vec2 world);

  void Clear(bool isRemove) override;
  void InvokeUpdate(float tim) override;
  void OnEnable() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactStay(const engine::Contact& contact) override;

 private:
  void KickIfSlow();
};

}  // namespace ball_drop
