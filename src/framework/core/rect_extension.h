#pragma once
#include "engine/support/math.h"

namespace Marmote {

// Rectangle arithmetic on lower-left-corner rectangles.
struct RectExtension {
  // The minimum corner.
  static engine::Vec2 TopLeft(const engine::Rect& rect) { return {rect.x, rect.y}; }
  // Scales the edges about a pivot (default: the centre).
  static engine::Rect ScaleSizeBy(const engine::Rect& rect, engine::Vec2 scale);
  static engine::Rect ScaleSizeBy(const engine::Rect& rect, engine::Vec2 scale, engine::Vec2 pivot);
  static engine::Rect ScaleSizeBy(const engine::Rect& rect, float scale) { return ScaleSizeBy(rect, {scale, scale}); }
  // Grows the size.
  static engine::Rect OffsetSize(const engine::Rect& rect, engine::Vec2 change) {
    return {rect.x, rect.y, rect.w + change.x, rect.h + change.y};
  }
  // Snaps the position to whole multiples of the step.
  static engine::Rect Snap(const engine::Rect& rect, engine::Vec2 step);
  // The width becomes the larger of the two.
  static engine::Rect MaxWidth(const engine::Rect& rect, float a, float b) {
    return {rect.x, rect.y, a > b ? a : b, rect.h};
  }
};

}  // namespace Marmote
