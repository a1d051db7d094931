#pragma once
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace engine {

class Viewport;

// An orthographic camera: it shows OrthographicSize world units above and below its object's position,
// and as many across as the window's shape allows.
class Camera : public Component {
 public:
  float OrthographicSize() const { return m_size; }
  void SetOrthographicSize(float halfHeight);
  Color Background() const { return m_background; }
  void SetBackground(Color colour) { m_background = colour; }
  bool ClearsBackground() const { return m_clear; }
  void SetClearsBackground(bool clear) { m_clear = clear; }

  // World units per reference-screen unit.
  float WorldPerUnit(const Viewport& viewport) const;
  // Between world points and the reference screen (720 units wide, y up).
  Vec2 WorldToScreen(Vec2 world, const Viewport& viewport) const;
  Vec2 ScreenToWorld(Vec2 screen, const Viewport& viewport) const;
  // Between world points and output pixels.
  Vec2 WorldToPixel(Vec2 world, const Viewport& viewport) const;
  float PixelsPerWorldUnit(const Viewport& viewport) const;
  // The world rectangle in view.
  Rect ViewRect(const Viewport& viewport) const;

  // The camera that draws the world: the first enabled one tagged "MainCamera", else the first enabled one.
  static Camera* Main(const Engine& engine);

 private:
  float m_size = 5;
  Color m_background = Color::Hex(0x12102A);
  bool m_clear = true;
};

}  // namespace engine
