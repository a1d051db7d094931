/*
 * Fits the drawn area between the covered edges and derives one scale from it, which both
 * conversions share. Either setter refits at once.
 */
#include "engine/input/viewport.h"

#include <algorithm>

namespace engine {

void Viewport::SetOutput(platform::SizeI pixels) {
  m_output = {std::max(pixels.w, 1), std::max(pixels.h, 1)};
  Fit();
}

void Viewport::SetCoveredEdges(float top, float bottom) {
  m_coveredTop = std::max(top, 0.0f);
  m_coveredBottom = std::max(bottom, 0.0f);
  Fit();
}

void Viewport::Fit() {
  float w = static_cast<float>(m_output.w), full = static_cast<float>(m_output.h);
  // However much is covered, a sliver of the window stays drawn, so that the scale never reaches zero.
  float top = std::min(m_coveredTop, full / 2), bottom = std::min(m_coveredBottom, full / 2);
  float h = std::max(full - top - bottom, 1.0f);
  // A 1080x2400 window keeps its full width: scale 1.5, reference height 1600. At 1920x1080 the
  // width is cut to 607.5, with bars of 656.25 each side and height 1280.
  float widest = h * kReferenceWidth / kReferenceHeight;  // 9:16
  float drawnWidth = std::min(w, widest);
  m_area = {(w - drawnWidth) / 2, top, drawnWidth, h};
  m_pixelsPerUnit = drawnWidth / kReferenceWidth;
  m_referenceHeight = h / m_pixelsPerUnit;
}

// Reference y counts up from the area's bottom edge; pixels outside the area are not clamped.
Vec2 Viewport::PixelToReference(Vec2 pixel) const {
  return {(pixel.x - m_area.x) / m_pixelsPerUnit, (m_area.y + m_area.h - pixel.y) / m_pixelsPerUnit};
}

Vec2 Viewport::ReferenceToPixel(Vec2 reference) const {
  return {m_area.x + reference.x * m_pixelsPerUnit, m_area.y + m_area.h - reference.y * m_pixelsPerUnit};
}

}  // namespace engine
