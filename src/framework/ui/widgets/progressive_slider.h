#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
}

namespace QIB::UI::Helper {

// A slider (0 to 1) that moves towards a target over game seconds.
class ProgressiveSlider : public engine::Component {
 public:
  engine::Ref<engine::Slider> m_slider;  // empty: the slider on the same object
  float m_duration = 1;                  // seconds

  // Shows a value at once and stops a running move.
  void InitValue(float value);
  // Moves from the current value to the target over seconds (0 or less: at once). A target equal to the
  // current value changes nothing, and the slider is not redrawn.
  void SetValue(float target, float duration);
  void SetValue(float start, float target, float duration);
  float Value() const { return m_curValue; }
  bool IsProgressing() const { return m_progressing; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Show();
  bool m_progressing = false;
  float m_curValue = 0;
  float m_dstValue = 0;
  float m_diffValue = 0;
};

}  // namespace QIB::UI::Helper
