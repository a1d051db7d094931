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
  void Forget(Renderer& renderer);

 private:
  TextureId Text(Renderer& renderer, const std::string& text, float pixels, Rgba colour, SizeI& size);
  std::map<std::string, std::pair<TextureId, SizeI>> m_cache;
};

inline bool Inside(const RectF& rect, Vec2 point) {
  return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

}  // namespace platform
