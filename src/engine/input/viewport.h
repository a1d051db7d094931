#pragma once
#include "engine/support/math.h"
#include "platform/geometry.h"

namespace engine {

// Maps the window's pixels to the reference screen: 720 units wide, y up, as tall as the shape allows.
// Shapes from 9:16 to 9:21 and beyond fill the window; a wider window gets bars at the sides.
class Viewport {
 public:
  static constexpr float kReferenceWidth = 720;
  static constexpr float kReferenceHeight = 1280;

  void SetOutput(platform::SizeI pixels);
  platform::SizeI Output() const { return m_output; }
  // Strips along the window's top and bottom edges, in output pixels, that something drawn over the window
  // holds (an ad banner): the drawn area keeps clear of them, so that nothing the player needs lies beneath.
  void SetCoveredEdges(float top, float bottom);
  // The drawn area in output pixels (y down).
  platform::RectF Area() const { return m_area; }
  // Height of the reference screen in units: 1280 at 9:16, more on taller windows.
  float ReferenceHeight() const { return m_referenceHeight; }
  // Output pixels per reference unit.
  float PixelsPerUnit() const { return m_pixelsPerUnit; }
  Vec2 PixelToReference(Vec2 pixel) const;
  Vec2 ReferenceToPixel(Vec2 reference) const;

 private:
  void Fit();

  platform::SizeI m_output{720, 1280};
  float m_coveredTop = 0, m_coveredBottom = 0;
  platform::RectF m_area{0, 0, 720, 1280};
  float m_referenceHeight = kReferenceHeight;
  float m_pixelsPerUnit = 1;
};

}  // namespace engine
