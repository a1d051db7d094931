/*
 * Scales rectangles about a pivot and rounds their positions to a grid, returning new rectangles.
 */
#include "framework/core/rect_extension.h"

#include <cmath>

namespace Marmote {

engine::Rect RectExtension::ScaleSizeBy(const engine::Rect& rect, engine::Vec2 scale) {
  return ScaleSizeBy(rect, scale, rect.Centre());
}

engine::Rect RectExtension::ScaleSizeBy(const engine::Rect& rect, engine::Vec2 scale, engine::Vec2 pivot) {
  // Each edge's distance from the pivot is scaled: edges 0 and 10 about 5 with scale 2 become -5
  // and 15, a width of 20.
  float minX = (rect.x - pivot.x) * scale.x + pivot.x;
  float minY = (rect.y - pivot.y) * scale.y + pivot.y;
  float maxX = (rect.x + rect.w - pivot.x) * scale.x + pivot.x;
  float maxY = (rect.y + rect.h - pivot.y) * scale.y + pivot.y;
  return {minX, minY, maxX - minX, maxY - minY};
}

engine::Rect RectExtension::Snap(const engine::Rect& rect, engine::Vec2 step) {
  engine::Rect snapped = rect;
  // A step of 0 or less leaves its axis alone; 7 with step 5 becomes 5.
  if (step.x > 0) snapped.x = std::round(rect.x / step.x) * step.x;
  if (step.y > 0) snapped.y = std::round(rect.y / step.y) * step.y;
  return snapped;
}

}  // namespace Marmote
