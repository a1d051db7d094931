/*
 * Draws a string as one textured quad and keeps the texture between paints. Paint compares the
 * current string, style, box and scale with those recorded in m_rendered, and only when Stale
 * finds a difference does it fit the text and rasterise it again. Fit and Extent measure at the
 * scale Paint stored last, so what they report follows the latest drawing.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/render/quad.h"
#include "engine/scene/engine.h"
#include "engine/ui/text_setter.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
// A field added to TextStyle must be compared here too, or changing it would leave the old texture
// on screen.
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.minSize == b.minSize && a.wrap == b.wrap && a.bestFit == b.bestFit &&
         a.lineSpacing == b.lineSpacing && a.richText == b.richText && a.align == b.align;
}
}  // namespace

FittedText Text::Fit() const {
  UiSystem* ui = GetEngine().GetSystem<UiSystem>();
  if (!ui) return {};
  return FitText(ui->Text(), m_text, m_style, LocalRect().Size(), m_pixelsPerUnit);
}

Vec2 Text::Extent() const {
  // Metrics are in output pixels: 300 pixels at 1.5 pixels a unit make 200 units.
  FittedText fitted = Fit();
  return {fitted.metrics.width / m_pixelsPerUnit, fitted.metrics.height / m_pixelsPerUnit};
}

bool Text::Stale(Vec2 box, float pixelsPerUnit) const {
  // The height of the box matters only when best fit may shrink the text.
  bool boxChanged = (m_style.wrap && box.x != m_rendered.box.x) || (m_style.bestFit && !(box == m_rendered.box));
  return !m_rendered.texture || m_rendered.text != m_text || !SameStyle(m_rendered.style, m_style) || boxChanged ||
         std::fabs(pixelsPerUnit - m_rendered.pixelsPerUnit) > 1e-4f;
}

void Text::Paint(const UiPaint& paint) {
  Rect local = LocalRect();
  Vec2 scale = PixelScale(paint.toPixel);
  if (m_text.empty() || scale.x <= 0 || scale.y <= 0) return;
  Color colour = DrawnColour(paint);
  if (colour.a <= 0) return;
  float ppu = scale.y;
  m_pixelsPerUnit = ppu;
  if (Stale(local.Size(), ppu)) {
    // Must come before m_rendered is overwritten, which sets the texture id to 0 and would lose
    // the old texture.
    Release();
    FittedText fitted = FitText(paint.text, m_text, m_style, local.Size(), ppu);
    platform::Image image = paint.text.Render(MakeTextRequest(m_text, m_style, fitted.size, local.w, ppu));
    m_rendered = {m_text, m_style, local.Size(), ppu, 0, {image.width, image.height}};
    if (!image.Empty()) {
      m_rendered.texture = paint.renderer.CreateTexture(image);
      m_renderer = &paint.renderer;
    }
  }
  if (!m_rendered.texture) return;
  // Dividing by the same scale that toPixel applies draws one texture pixel on one output pixel.
  float w = static_cast<float>(m_rendered.pixels.w) / scale.x, h = static_cast<float>(m_rendered.pixels.h) / scale.y;
  float x = m_style.align == platform::TextAlign::Left    ? local.x
            : m_style.align == platform::TextAlign::Right ? local.x + local.w - w
                                                          : local.x + (local.w - w) / 2;
  float y = m_vertical == VerticalAlign::Top      ? local.y + local.h - h
            : m_vertical == VerticalAlign::Bottom ? local.y
                                                  : local.y + (local.h - h) / 2;
  DrawQuad(paint.renderer, m_rendered.texture, std::nullopt, {x, y, w, h}, paint.toPixel, colour);
}

void Text::Release() {
  // The texture goes back to the renderer that created it; the zeroed id then makes Stale report
  // true.
  if (m_rendered.texture && m_renderer) m_renderer->DestroyTexture(m_rendered.texture);
  m_rendered.texture = 0;
}

void Text::OnDestroy() {
  Release();
}

}  // namespace engine
