#pragma once
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace QIB::UI::Helper {

// A label that counts a whole number towards a target over game seconds, shown with thousands separators.
class ProgressivePoint : public engine::Component {
 public:
  engine::Ref<engine::Text> m_text;  // empty: the text on the same object
  float m_duration = 1;              // seconds

  // Shows a value at once; a running count goes on towards its target.
  void InitValue(std::int32_t value);
  // Counts from the current value to the target over seconds; 0 or less jumps to the end.
  void SetValue(std::int32_t target, float duration);
  void SetValue(std::int32_t start, std::int32_t target, float duration);
  std::int32_t Value() const { return m_curValue; }
  bool IsProgressing() const { return m_progressing; }

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Show();
  void Finish();
  bool m_progressing = false;
  std::int32_t m_curValue = 0;
  std::int32_t m_dstValue = 0;
  std::int32_t m_diffValue = 0;
  float m_deltaPoint = 0;  // the fraction of a point carried to the next frame
};

}  // namespace QIB::UI::Helper
