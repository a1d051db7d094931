#pragma once
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_fit.h"
#include "platform/renderer.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

// A text set inside its object's rect: wrapped at its width and, with best fit, shrunk until it fits. It is
// rasterised at the window's real pixels and again when its text, size, box or scale change; its colour is
// laid over white glyphs, so a fade does not set it again.
class Text : public Graphic {
 public:
  const std::string& String() const { return m_text; }
  void SetText(std::string text) { m_text = std::move(text); }
  float FontSize() const { return m_style.fontSize; }
  // Interface units.
  void SetFontSize(float size) { m_style.fontSize = size; }
  void SetAlignment(platform::TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle) {
    m_style.align = horizontal;
    m_vertical = vertical;
  }
  platform::TextAlign HorizontalAlignment() const { return m_style.align; }
  VerticalAlign VerticalAlignment() const { return m_vertical; }
  void SetWrap(bool wrap) { m_style.wrap = wrap; }
  // Shrinks the size as far as minSize (interface units) until the text fits.
  void SetBestFit(bool bestFit, float minSize = 10) { m_style.bestFit = bestFit, m_style.minSize = minSize; }
  void SetLineSpacing(float spacing) { m_style.lineSpacing = spacing; }
  // Honours <color=#RRGGBB> and <b> tags.
  void SetRichText(bool rich) { m_style.richText = rich; }
  const TextStyle& Style() const { return m_style; }

  // The text set in its rect at the scale it was last drawn at (1 pixel a unit before that).
  FittedText Fit() const;
  // The room the fitted text takes, in interface units.
  Vec2 Extent() const;

  void Paint(const UiPaint& paint) override;
  void OnDestroy() override;

 private:
  struct Rendered {
    std::string text;
    TextStyle style;
    Vec2 box;
    float pixelsPerUnit = 0;
    platform::TextureId texture = 0;
    platform::SizeI pixels;
  };
  bool Stale(Vec2 box, float pixelsPerUnit) const;
  void Release();

  std::string m_text;
  TextStyle m_style;
  VerticalAlign m_vertical = VerticalAlign::Middle;
  float m_pixelsPerUnit = 1;
  Rendered m_rendered;
  platform::Renderer* m_renderer = nullptr;
};

}  // namespace engine
