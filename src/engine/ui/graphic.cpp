/*
 * Stores a graphic's colour, reporting direct changes to its object, and combines it with the tint
 * and group alpha for painting.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/rect_transform.h"

namespace engine {

void Graphic::SetColor(Color colour) {
  GetObject().PropertySet(Animated::Colour);
  // The new colour replaces the alpha as well, so both properties are reported.
  GetObject().PropertySet(Animated::Alpha);
  m_colour = colour;
}

void Graphic::SetAlpha(float alpha) {
  GetObject().PropertySet(Animated::Alpha);
  m_colour.a = alpha;
}

Color Graphic::DrawnColour(const UiPaint& paint) const {
  Color drawn = m_colour * paint.tint;
  drawn.a *= paint.groupAlpha;
  return drawn;
}

Rect Graphic::LocalRect() const {
  RectTransform* rect = GetObject().Rect();
  return rect ? rect->LocalRect() : Rect{};
}

}  // namespace engine
