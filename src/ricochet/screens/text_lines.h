#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextSetter;
}

namespace Ricochet {

// How a long text is laid out before it is cut into the lines of a list.
struct LineSettings {
  float fontSize = 20;    // reference units
  float width = 350;      // the wrapping width, reference units; the height is unlimited
  float lineSpacing = 1;  // multiple of the font's line height
  bool richText = true;   // colour and bold tags take no room
};

// Cuts a text where each of its laid-out lines starts, wrapping between words at the settings' width and at
// every line break; the pieces, in order, make up the whole text again. Logs how many lines there were.
std::vector<std::string> SplitIntoLines(engine::TextSetter& setter, std::string_view text,
                                        const LineSettings& settings);

}  // namespace Ricochet
