#pragma once
#include <string_view>

#include "engine/support/math.h"
#include "platform/text.h"

namespace engine {

class TextSetter;

// How a text is set inside its rect.
struct TextStyle {
  float fontSize = 32;  // interface units
  float minSize = 10;   // best fit shrinks no further
  bool wrap = true;     // breaks lines at the rect's width
  bool bestFit = true;  // shrinks the size until the text fits, so none is clipped in any language
  float lineSpacing = 1;
  bool richText = false;
  platform::TextAlign align = platform::TextAlign::Centre;
};

// A text set at its fitted size.
struct FittedText {
  float size = 0;                 // interface units
  platform::TextMetrics metrics;  // output pixels
  bool fits = false;              // inside the box at that size
};

// The request for a text at a size in interface units, in a box so many units wide.
platform::TextRequest MakeTextRequest(std::string_view text, const TextStyle& style, float size, float boxWidth,
                                      float pixelsPerUnit);
// Sets a text into a box of interface units, measured at pixelsPerUnit output pixels per unit. With best fit
// the size is the largest, in steps of a quarter unit, that fits, but never under the style's minimum.
FittedText FitText(TextSetter& setter, std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);

}  // namespace engine
