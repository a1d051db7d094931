#pragma once
#include <string>

#include "engine/scene/ref.h"
#include "framework/ui/floating/floating.h"

namespace engine {
class WorldText;
}

namespace QIB::UI {

// A number or word that pops up at a spot of the board: it grows in from three times its size in a quarter
// second, holds for half a second, rises for half a second and goes, all in game time.
class FloatingDigit : public Floating {
 public:
  engine::Ref<engine::WorldText> m_valueText;  // empty: the text on the same object

  using Floating::Activate;
  // Shows the text in the colour at a world position, at scale times its size.
  void Activate(engine::Vec2 position, const std::string& text, engine::Color colour, float scale);
  int UpdateDepth(int /*depth*/) override { return 0; }
  const std::string& Text() const { return m_text; }

  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  // False while the pop-up is released this frame.
  bool Animate();
  float m_baseScale = 1;
  bool m_disappear = false;
  double m_activateTime = 0;  // game seconds
  std::string m_text;
};

}  // namespace QIB::UI
