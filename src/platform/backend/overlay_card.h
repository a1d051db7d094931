#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/renderer.h"
#include "platform/text.h"

namespace platform {

// Draws the plain full-screen cards of the stand-ins: a dimmed ground, a panel, lines of text and one button.
class OverlayCard {
 public:
  struct Line {
    std::string text;
    float size;  // as a share of the window's width
    Rgba colour;
  };
  // Draws the card; returns the button's rectangle in pixels.
  RectF Draw(Renderer& renderer, const std::vector<Line>& lines, const std::string& button);
  // Draws one line of text centred in a box, at a size that is a share of the box's height.
  void Label(Renderer& renderer, const std::string& text, const RectF& box, float share, Rgba colour);
  void Forget(Renderer& renderer);

 private:
  TextureId Text(Renderer& renderer, const std::string& text, float pixels, Rgba colour, SizeI& size);
  std::map<std::string, std::pair<TextureId, SizeI>> m_cache;
};

// True when point lies in rect; an empty rect, such as a button not yet drawn, holds nothing.
inline bool Inside(const RectF& rect, Vec2 point) {
  return rect.w > 0 && rect.h > 0 && point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y &&
         point.y <= rect.y + rect.h;
}

}  // namespace platform
