/*
 * Moves a slider at an even pace: SetValue fixes the signed distance, and OnUpdate adds each
 * frame's share of it until the target is reached or passed, then sets the target exactly.
 */
#include "framework/ui/widgets/progressive_slider.h"

#include "engine/scene/engine.h"
#include "engine/ui/slider.h"

namespace QIB::UI::Helper {

void ProgressiveSlider::OnCreate() {
  if (!m_slider) m_slider = GetObject().Get<engine::Slider>();
  if (m_slider) m_slider->SetRange(0, 1);
}

void ProgressiveSlider::Show() {
  if (m_slider) m_slider->SetValue(m_curValue);
}

void ProgressiveSlider::InitValue(float value) {
  m_curValue = value;
  m_progressing = false;
  Show();
}

void ProgressiveSlider::SetValue(float start, float target, float duration) {
  m_curValue = start;
  SetValue(target, duration);
}

void ProgressiveSlider::SetValue(float target, float duration) {
  m_dstValue = target;
  m_diffValue = target - m_curValue;
  // If a move was running, the next OnUpdate ends it, since a distance of 0 counts as reached.
  if (m_diffValue == 0) return;
  m_duration = duration;
  m_progressing = true;
  if (duration <= 0) {
    m_curValue = target;  // no time to move in
    m_progressing = false;
  }
  Show();
}

void ProgressiveSlider::OnUpdate() {
  if (!m_progressing) return;
  // From 0.2 to 0.8 over 2 seconds, a frame of 0.1 seconds adds 0.03.
  m_curValue += m_diffValue * GetEngine().GetTime().deltaTime / m_duration;
  bool reached = m_diffValue > 0 ? m_curValue >= m_dstValue : m_curValue <= m_dstValue;
  if (reached) {
    m_curValue = m_dstValue;
    m_progressing = false;
  }
  Show();
}

}  // namespace QIB::UI::Helper
