/*
 * Runs a text pop-up through two phases on one clock: growth, then hold and rise. Activate starts
 * the clock, Animate steps it each late update, and the base then applies the position Animate
 * changed.
 */
#include "framework/ui/floating/floating_digit.h"

#include "engine/render/world_text.h"
#include "engine/scene/engine.h"

namespace QIB::UI {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kGoneSeconds = 1;  // after the growth
constexpr float kRiseSpeed = 1;    // world units a second
constexpr float kStartFactor = 3;

// Back-eased from 3 to 1 over the growth: it overshoots a little below its size and settles.
float GrowFactor(float t) {
  // The 4 is 1 / kGrowSeconds, so both must change together: a runs from -1 (factor 3) to 0
  // (factor 1), dipping to about 0.8 near t = 0.145.
  float a = 4 * t - 1;
  return kStartFactor - 2 * (a * a * (2.70158f * a + 1.70158f) + 1);
}

}  // namespace

void FloatingDigit::OnCreate() {
  Floating::OnCreate();
  if (!m_valueText) m_valueText = GetObject().Get<engine::WorldText>();
}

void FloatingDigit::Activate(engine::Vec2 position, const std::string& text, engine::Color colour, float scale) {
  Floating::Activate(position);
  m_baseScale = scale;
  m_text = text;
  if (engine::WorldText* label = m_valueText.Get()) {
    label->SetText(text);
    label->SetColor(colour);
  }
  m_disappear = false;
  m_activateTime = GetEngine().GetTime().time;
  GetTransform().SetLocalScale(m_baseScale * kStartFactor);
}

bool FloatingDigit::Animate() {
  const engine::Time& time = GetEngine().GetTime();
  auto t = static_cast<float>(time.time - m_activateTime);
  if (!m_disappear) {
    if (t <= kGrowSeconds) {
      GetTransform().SetLocalScale(m_baseScale * GrowFactor(t));
      return true;
    }
    // The clock restarts here, so a long frame during growth doesn't shorten the hold.
    m_activateTime = time.time;
    m_disappear = true;
    GetTransform().SetLocalScale(m_baseScale);
    return true;
  }
  if (t > kGoneSeconds) {
    Release();
    return false;
  }
  // Moves the stored position, not the transform, which the base overwrites from it.
  if (t > kHoldSeconds) m_position.y += kRiseSpeed * time.deltaTime;
  return true;
}

void FloatingDigit::OnLateUpdate() {
  // A released pop-up stands still until the driver pools it.
  if (!IsValid()) return;
  if (Animate()) Floating::OnLateUpdate();
}

}  // namespace QIB::UI
