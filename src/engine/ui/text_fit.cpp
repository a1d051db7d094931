/*
 * Turns a text style into requests for a TextSetter and searches for the size at which a text fits
 * its box. FitText measures the asked-for size first and falls back to a binary search over
 * quarter units only when that size overflows and best fit is on.
 */
#include "engine/ui/text_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text_setter.h"

namespace engine {

platform::TextRequest MakeTextRequest(std::string_view text, const TextStyle& style, float size, float boxWidth,
                                      float pixelsPerUnit) {
  platform::TextRequest request;
  request.utf8 = text;
  request.pixelSize = size * pixelsPerUnit;
  request.maxWidth = style.wrap ? std::max(boxWidth, 0.0f) * pixelsPerUnit : 0;
  request.lineSpacing = style.lineSpacing;
  request.align = style.align;
  request.richText = style.richText;
  return request;
}

namespace {

FittedText Measure(TextSetter& setter, std::string_view text, const TextStyle& style, Vec2 box, float ppu, float size) {
  FittedText fitted;
  fitted.size = size;
  fitted.metrics = setter.Measure(MakeTextRequest(text, style, size, box.x, ppu));
  // Half a pixel of slack: measurement rounds to whole pixels.
  float slack = 0.5f;
  fitted.fits = !fitted.metrics.clipped && fitted.metrics.width <= box.x * ppu + slack &&
                fitted.metrics.height <= box.y * ppu + slack;
  return fitted;
}

}  // namespace

FittedText FitText(TextSetter& setter, std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit) {
  FittedText full = Measure(setter, text, style, box, pixelsPerUnit, style.fontSize);
  float floorSize = std::min(style.minSize, style.fontSize);
  // A minimum above the font size is lowered to it by floorSize, so best fit never enlarges a
  // text.
  if (full.fits || !style.bestFit || text.empty() || style.fontSize <= floorSize) return full;
  // Sizes in quarter units between the minimum and the asked-for size; find the largest that fits.
  int lo = static_cast<int>(std::ceil(floorSize * 4)), hi = static_cast<int>(std::floor(style.fontSize * 4)) - 1;
  // For sizes 32 and 10, lo is 40 and hi is 127: the search runs from 10 to 31.75, as 32 has
  // already failed.
  FittedText best = Measure(setter, text, style, box, pixelsPerUnit, static_cast<float>(lo) / 4);
  if (!best.fits) return best;  // nothing fits: the smallest is the least clipped
  while (lo < hi) {
    // Rounded up so that lo = mid advances: with lo 40 and hi 41, rounding down would try 40 for
    // ever. Throughout, best is the measurement at lo.
    int mid = (lo + hi + 1) / 2;
    FittedText tried = Measure(setter, text, style, box, pixelsPerUnit, static_cast<float>(mid) / 4);
    if (tried.fits) {
      lo = mid;
      best = tried;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
