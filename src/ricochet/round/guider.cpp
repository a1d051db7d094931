/*
 * Draws the aiming line: a row of dots to the first surface, then a short stretch along the
 * reflection, with a ghost ball at the turning point. SetGuideAngle does the casts and stores both
 * legs; OnUpdate moves the dots along them each frame through LayDots. Activate must come before
 * aiming shows, and it starts with angle 0.
 */
#include "ricochet/round/guider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "framework/core/log.h"
#include "ricochet/data/content_configure.h"
#include "ricochet/round/ball.h"

namespace Ricochet {
namespace {
constexpr float kDegrees = 57.29577951308232f;
// Longest stretch drawn after the reflection, in world units.
constexpr float kReflectedLength = 3;
}  // namespace

void Guider::OnCreate() {
  MakeDots();
}

void Guider::MakeDots() {
  // Runs from both OnCreate and Activate, so a sample assigned after creation still gets its dots,
  // and a second run adds none.
  if (!m_guideLineDots.empty() || !m_guideSample) return;
  engine::Object& sample = *m_guideSample;
  // The sample itself is the first dot, which is why copying starts at 1: a count of 10 makes nine
  // copies.
  m_guideLineDots.emplace_back(sample);
  engine::Object* parent = sample.Parent();
  for (int i = 1; i < m_guideElementCount; ++i) {
    engine::Object& dot = parent ? parent->CreateChild(sample.Name()) : GetEngine().CreateObject(sample.Name());
    dot.GetTransform().SetLocalScale(sample.GetTransform().LocalScale());
    if (auto* look = sample.Get<engine::SpriteRenderer>()) {
      auto& copy = dot.Add<engine::SpriteRenderer>();
      copy.SetSprite(look->GetSprite());
      copy.SetColor(look->GetColor());
      copy.SetSortingLayer(look->SortingLayer());
      copy.SetSortingOrder(look->SortingOrder());
    }
    dot.SetActive(false);
    m_guideLineDots.emplace_back(dot);
  }
}

void Guider::Initialize() {
  QIB::Log::Trace("Guider Initialize.");
  GetObject().SetActive(false);
}

void Guider::SetBall(Ball& ball) {
  m_ball = ball;
  if (m_ghostSprite && ball.m_renderer) {
    m_ghostSprite->SetSprite(ball.m_renderer->GetSprite());
    m_ghostSprite->SetColor({1, 1, 1, 0.5f});
  }
}

void Guider::Activate() {
  MakeDots();
  // Gathers the dots at the guider so none shows at a place left from the last aim.
  for (auto& dot : m_guideLineDots)
    if (dot) dot->GetTransform().SetPosition(GetTransform().Position());
  if (m_ghostSprite) m_ghostSprite->GetObject().SetActive(false);
  GetObject().SetActive(true);
  SetGuideAngle(0);
}

void Guider::Inactive() {
  GetObject().SetActive(false);
}

float Guider::CastRadius() const {
  float radius = m_ball ? m_ball->m_radius : 0.17f;
  // The ball flies in the board's scale, so the cast must too.
  const engine::Object* board =
      m_ball && m_ball->GetObject().Parent() ? m_ball->GetObject().Parent() : GetObject().Parent();
  // A radius of 0.17 on a board scaled by 2 casts with 0.34.
  float scale = board ? board->GetTransform().LossyScale().x : 1.0f;
  return radius * scale;
}

void Guider::SetGuideAngle(float angle) {
  m_guideAngle = angle;
  auto* physics = GetEngine().GetSystem<engine::PhysicsSystem>();
  if (!physics) return;
  // A mask of 0 on the guider means the configured one is used.
  std::uint32_t mask = m_layerMask;
  if (!mask && ContentConfigure::IsValidInstance()) mask = ContentConfigure::Instance()->m_guiderLayerMask;
  engine::PhysicsFilter filter{.layerMask = mask, .triggers = false};
  engine::Vec2 d = Ball::Facing(angle);
  float radius = CastRadius();
  auto hit = physics->CircleCast(GetTransform().Position(), radius, d, engine::physics::kUnlimited, filter);
  // With no surface met, the stored reflection stays as it was.
  if (!hit) return;
  m_guideReflectPosition = hit->centroid;
  m_guideDistanceToReflect = hit->distance;
  engine::Vec2 n = hit->normal;
  float dot = d.x * n.x + d.y * n.y;
  // Mirrors d at the surface: d (0.6, 0.8) against the normal (0, -1) has dot -0.8 and gives (0.6,
  // -0.8).
  engine::Vec2 r = d - n * (2 * dot);
  // atan2 counts from the x axis while angle 0 faces up, hence the 90: straight up is 90 for atan2
  // and 0 here.
  m_guideReflectAngle = std::atan2(r.y, r.x) * kDegrees - 90;
  engine::Vec2 rHat = Ball::Facing(m_guideReflectAngle);
  // Starts one radius along the new direction, so the cast does not begin against the surface just
  // hit.
  auto next =
      physics->CircleCast(m_guideReflectPosition + rHat * radius, radius, rHat, engine::physics::kUnlimited, filter);
  m_guideDistanceFromReflect = next ? std::min(next->distance, kReflectedLength) : kReflectedLength;
}

void Guider::OnUpdate() {
  float offset = m_guidePosOffset + GetEngine().GetTime().deltaTime;
  // The offset runs from 0 to 0.5, the spacing of the dots, and then restarts. Each dot has by
  // then reached the place of the next, so the line seems to flow on.
  m_guidePosOffset = offset > 0.5f ? 0 : offset;
  LayDots();
}

void Guider::LayDots() {
  if (m_ghostSprite) {
    m_ghostSprite->GetObject().SetActive(true);
    m_ghostSprite->GetTransform().SetPosition(m_guideReflectPosition);
  }
  size_t next = 0;
  engine::Vec2 start = GetTransform().Position();
  engine::Vec2 d = Ball::Facing(m_guideAngle);
  // Both legs draw from the same supply of dots through next, so a long first leg leaves fewer for
  // the second.
  auto lay = [&](engine::Vec2 from, engine::Vec2 direction, float length) {
    for (float b = 0; b <= length && next < m_guideLineDots.size(); b += 0.5f) {
      // Skips a position at or past the end without using up a dot. With length 1.2 and offset
      // 0.3, dots land at 0.3 and 0.8, and 1.3 is left out.
      if (length <= b + m_guidePosOffset) continue;
      if (engine::Object* dot = m_guideLineDots[next++].Get()) {
        dot->SetActive(true);
        dot->GetTransform().SetPosition(from + direction * (b + m_guidePosOffset));
      }
    }
  };
  lay(start, d, m_guideDistanceToReflect);
  lay(m_guideReflectPosition, Ball::Facing(m_guideReflectAngle), m_guideDistanceFromReflect);
  // Dots not needed this frame are hidden, or they would linger from a longer line.
  for (; next < m_guideLineDots.size(); ++next)
    if (engine::Object* dot = m_guideLineDots[next].Get()) dot->SetActive(false);
}

std::vector<engine::Vec2> Guider::ShownDots() const {
  std::vector<engine::Vec2> shown;
  for (const auto& dot : m_guideLineDots)
    if (dot && dot->ActiveSelf()) shown.push_back(dot->GetTransform().Position());
  return shown;
}

}  // namespace Ricochet
