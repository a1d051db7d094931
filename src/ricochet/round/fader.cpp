/*
 * Runs a timed alpha change over the sprites and label found below its object. Start records the
 * time, the end values and the callback and enables the component; OnUpdate then sets the alpha
 * each frame until time is up, disables itself and calls back.
 */
#include "ricochet/round/fader.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace Ricochet::Action {

void Fader::Initialize(Cell& owner) {
  Action::Initialize(owner);
  Collect();
}

void Fader::Collect() {
  // The search runs once, so sprites added later are not faded.
  if (m_initialized) return;
  m_initialized = true;
  for (auto* sprite : GetObject().GetAllInChildren<engine::SpriteRenderer>(false))
    m_targetRenderer.emplace_back(sprite);
  m_spriteText = GetObject().GetInChildren<QIB::UI::SpriteText>(false);
}

void Fader::FadeIn(float duration, std::function<void()> callback) {
  Start(0, 1, duration, std::move(callback));
}

void Fader::FadeOut(float duration, std::function<void()> callback) {
  Start(1, 0, duration, std::move(callback));
}

void Fader::Start(float from, float to, float duration, std::function<void()> callback) {
  GetObject().SetActive(true);
  m_startTime = GetEngine().GetTime().time;
  m_fromAlpha = from;
  m_toAlpha = to;
  SetAlpha(from);
  m_duration = duration;
  m_callback = std::move(callback);
  Collect();
  SetEnabled(true);
}

void Fader::SetAlpha(float alpha) {
  for (auto& sprite : m_targetRenderer)
    if (sprite) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
  if (m_spriteText) m_spriteText->SetColor(m_spriteText->Color().WithAlpha(alpha));
}

void Fader::OnUpdate() {
  auto elapsed = static_cast<float>(GetEngine().GetTime().time - m_startTime);
  if (elapsed <= m_duration) {
    float t = m_duration > 0 ? std::clamp(elapsed / m_duration, 0.0f, 1.0f) : 1.0f;
    // Smoothstep eases both ends: t 0.25 gives about 0.16, 0.5 gives 0.5.
    float s = t * t * (3 - 2 * t);
    SetAlpha(m_toAlpha * s + m_fromAlpha * (1 - s));
    return;
  }
  // Sets the exact end value, since the last frame inside the duration usually falls short of it.
  SetAlpha(m_toAlpha);
  SetEnabled(false);
  if (m_callback) {
    // Moved out and cleared before the call, so a callback that starts another fade does not have
    // its new callback wiped.
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    callback();
  }
}

}  // namespace Ricochet::Action
