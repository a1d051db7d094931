#pragma once
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace platform {

enum class TextAlign { Left, Centre, Right };

// What to set: UTF-8 text, at a size in output pixels, wrapped to a width when that is above 0.
// The font is chosen per run of text (Quicksand Bold first, then fall-backs that cover the script);
// right-to-left scripts are reordered and joined; Thai and CJK break between characters.
struct TextRequest {
  std::string_view utf8;
  float pixelSize = 32;
  float maxWidth = 0;     // 0: one line per explicit line break
  float lineSpacing = 1;  // multiple of the font's line height
  TextAlign align = TextAlign::Centre;
  Rgba colour{255, 255, 255, 255};
  bool richText = false;  // honours <color=#RRGGBB> ... </color> and <b> tags
};

// How much room a request takes, in output pixels.
struct TextMetrics {
  float width = 0;
  float height = 0;
  int lines = 0;
  bool clipped = false;  // a single word is wider than maxWidth
};

TextMetrics MeasureText(const TextRequest& request);
// Finds and reads the fonts on another thread, so that a window can open meanwhile; the first text waits
// for it. Calling it again does nothing.
void WarmFontsInBackground();
// Renders the request into an image just large enough for it; colour is applied, alpha is coverage.
Image RenderText(const TextRequest& request, TextMetrics* metrics = nullptr);
// True when every character of the text has a glyph in one of the fonts.
bool CanShow(std::string_view utf8);

// Reads an SVG document and rasterises it at the given pixel size; empty on failure.
Image RasteriseSvg(std::string_view document, int width, int height);
// The document's own width and height, from its width, height or viewBox; zero on failure.
Vec2 SvgSize(std::string_view document);
// Writes a PNG file; false on failure.
bool WritePng(const Image& image, const std::string& path);

}  // namespace platform
