#pragma once
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/text_script.h"

namespace platform {

// A piece of one line set in one font, style, direction and script.
struct LaidRun {
  int face = 0;
  bool bold = false;
  bool rightToLeft = false;
  Script script = Script::Latin;
  Rgba colour;
  std::string utf8;  // in logical order; shaping puts right-to-left text in visual order
  int x = 0;         // left edge in pixels from the line's left edge
  int width = 0;     // pixels
  int above = 0;     // rows of its surface above the baseline
  int below = 0;     // rows from the baseline down
};

// One line, its runs in visual order from left to right.
struct LaidLine {
  std::vector<LaidRun> runs;
  int left = 0;     // pixels from the image's left edge, after alignment
  int top = 0;      // pixels from the image's top
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below it
  int width = 0;
};

// Where every run of a request goes, in whole pixels.
struct TextLayout {
  int pixelSize = 0;  // the request's size snapped to whole pixels
  std::vector<LaidLine> lines;
  int width = 0;
  int height = 0;
  bool clipped = false;
};

// Lays out a request: markup, font choice per run, bidi levels, wrapping, reordering and alignment.
// Uses the process's fonts; the caller holds the text lock.
TextLayout LayOutText(const TextRequest& request);

}  // namespace platform
