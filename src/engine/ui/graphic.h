#pragma once
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace platform {
class Renderer;
}

namespace engine {

class SpriteLibrary;
class TextSetter;

// What a graphic paints with: the device, the map from its object's space to output pixels (y down) and
// the alpha of the canvas groups above it.
struct UiPaint {
  platform::Renderer& renderer;
  SpriteLibrary* sprites;  // null when the engine has none
  TextSetter& text;
  Affine toPixel;
  float groupAlpha = 1;
  Color tint = Color::White();  // a pressed or unusable control's look, over everything on it
};

// Something an interface object shows over its rect: an image or a text. It may take the pointer.
class Graphic : public Component {
 public:
  Color GetColor() const { return m_colour; }
  // A direct set ends a tween of the colour or alpha.
  void SetColor(Color colour);
  float Alpha() const { return m_colour.a; }
  void SetAlpha(float alpha);
  // For tweens, which must not end themselves.
  void SetColorRaw(Color colour) { m_colour = colour; }
  void SetAlphaRaw(float alpha) { m_colour.a = alpha; }

  // Whether the pointer can hit this graphic; an invisible one still can, so a dim layer blocks.
  bool RaycastTarget() const { return m_raycastTarget; }
  void SetRaycastTarget(bool target) { m_raycastTarget = target; }

  // A dim layer or a fade: painted over the whole window, side bars and covered strips included, rather
  // than over its rect alone. It still takes the pointer over its rect only.
  bool CoversWindow() const { return m_coversWindow; }
  void SetCoversWindow(bool covers) { m_coversWindow = covers; }

  // Colour, a control's tint and group alpha together: what is drawn.
  Color DrawnColour(const UiPaint& paint) const;

  // The object's rect in its own space, interface units; empty when it has none.
  Rect LocalRect() const;
  // Whether a point of the object's own space hits this graphic.
  virtual bool Hits(Vec2 local) const { return LocalRect().Contains(local); }
  virtual void Paint(const UiPaint& paint) = 0;

 private:
  Color m_colour = Color::White();
  bool m_raycastTarget = true;
  bool m_coversWindow = false;
};

}  // namespace engine
