/*
 * Counts a shown whole number up or down at an even pace. SetValue fixes the distance and the
 * time, OnUpdate turns each frame's share into whole points, and Finish lands exactly on the
 * target. The label is rewritten only when at least one whole point has been gained.
 */
#include "framework/ui/widgets/progressive_point.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/ui/text.h"

namespace QIB::UI::Helper {

void ProgressivePoint::OnCreate() {
  if (!m_text) m_text = GetObject().Get<engine::Text>();
}

void ProgressivePoint::Show() {
  if (m_text) m_text->SetText(engine::Format("{0:n0}", m_curValue));
}

// The pace stays that of the last SetValue, as the distance is not measured again.
void ProgressivePoint::InitValue(std::int32_t value) {
  m_curValue = value;
  Show();
}

void ProgressivePoint::SetValue(std::int32_t start, std::int32_t target, float duration) {
  // Must come first: the other overload measures the distance from the current value.
  m_curValue = start;
  SetValue(target, duration);
}

void ProgressivePoint::SetValue(std::int32_t target, float duration) {
  m_dstValue = target;
  m_duration = duration;
  m_diffValue = static_cast<std::int32_t>(std::llabs(static_cast<long long>(target) - m_curValue));
  m_deltaPoint = 0;
  m_progressing = true;
  if (duration <= 0) {
    Finish();  // no time to count in
    return;
  }
  Show();
}

void ProgressivePoint::Finish() {
  m_curValue = m_dstValue;
  m_progressing = false;
  Show();
}

void ProgressivePoint::OnUpdate() {
  if (!m_progressing) return;
  if (m_curValue == m_dstValue) {
    m_progressing = false;  // already there: shown once by SetValue
    return;
  }
  // From 0 to 300 over 2 seconds, a frame of 0.016 seconds earns 2.4 points: the number moves by 2
  // and 0.4 is carried over.
  m_deltaPoint += GetEngine().GetTime().deltaTime * static_cast<float>(m_diffValue) / m_duration;
  if (m_deltaPoint < 1) return;
  float whole = std::floor(m_deltaPoint);
  m_deltaPoint -= whole;
  auto step = static_cast<long long>(whole);
  long long next = m_curValue < m_dstValue ? m_curValue + step : m_curValue - step;
  bool before = m_curValue < m_dstValue ? next < m_dstValue : next > m_dstValue;
  if (!before) {
    Finish();
    return;
  }
  m_curValue = static_cast<std::int32_t>(next);
  Show();
}

}  // namespace QIB::UI::Helper
