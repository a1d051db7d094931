#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class Text;
}

namespace QIB::Helper {

// A development label over the screen with the smoothed real frame time and its rate, in golden yellow.
class FPSDisplayer : public engine::Component {
 public:
  float DeltaTime() const { return m_deltaTime; }
  // The label's box from the screen's upper left, in reference units: x, y down, width, height.
  engine::Rect LabelRect() const { return m_rect; }

  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  float m_deltaTime = 0;  // seconds, smoothed
  engine::Rect m_rect;
  engine::Ref<engine::Text> m_label;
};

}  // namespace QIB::Helper
