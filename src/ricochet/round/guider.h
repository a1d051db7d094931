#pragma once
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Ricochet {

class Ball;

// The aiming aid: dots from the barrel to where the ball would first touch, a ghost ball there and a short
// dotted continuation along the bounce. It casts exactly as the ball moves, so it never lies.
class Guider : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> m_ghostSprite;
  engine::Ref<engine::Object> m_guideSample;
  int m_guideElementCount = 30;
  std::uint32_t m_layerMask = 0;  // what the casts see; the tuning mask when 0

  void Initialize();
  void SetBall(Ball& ball);
  void Activate();
  void Inactive();
  void SetGuideAngle(float angle);
  float CurrentAngle() const { return m_guideAngle; }
  float ReflectAngle() const { return m_guideReflectAngle; }
  float DistanceToReflect() const { return m_guideDistanceToReflect; }
  float DistanceFromReflect() const { return m_guideDistanceFromReflect; }
  engine::Vec2 ReflectPosition() const { return m_guideReflectPosition; }
  // The dots shown now, in world units.
  std::vector<engine::Vec2> ShownDots() const;
  // Lays the dots for the current crawl offset.
  void LayDots();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  float CastRadius() const;
  void MakeDots();
  engine::Ref<Ball> m_ball;
  float m_guideAngle = 0, m_guideReflectAngle = 0;
  float m_guideDistanceToReflect = 0, m_guideDistanceFromReflect = 0;
  engine::Vec2 m_guideReflectPosition;
  float m_guidePosOffset = 0;
  std::vector<engine::Ref<engine::Object>> m_guideLineDots;
};

}  // namespace Ricochet
