/*
 * Rasterises a label into a texture and draws it as a quad sized in world units. Draw keeps the
 * texture until the text or its rounded pixel size changes, and Release frees it then and on
 * destruction.
 */
#include "engine/render/world_text.h"

#include <cmath>

#include "engine/render/quad.h"
#include "engine/scene/engine.h"

namespace engine {

WorldText::~WorldText() = default;

void WorldText::SetText(std::string text) {
  m_text = std::move(text);
}

void WorldText::SetSize(float worldUnits) {
  m_size = worldUnits;
}

void WorldText::SetColor(Color colour) {
  GetObject().PropertySet(Animated::Colour);
  m_colour = colour;
}

void WorldText::Release() {
  // Renderer() goes through the host, so without one there is nothing to call.
  if (m_texture && GetEngine().GetServices().host) GetEngine().Renderer().DestroyTexture(m_texture);
  m_texture = 0;
}

void WorldText::OnDestroy() {
  Release();
}

void WorldText::Draw(const WorldView& view) {
  if (m_text.empty()) return;
  Affine toPixel = view.worldToPixel * GetTransform().WorldMatrix();
  float pixelSize = m_size * PixelScale(toPixel).y;
  int wanted = std::max(4, static_cast<int>(std::lround(pixelSize)));
  if (!m_texture || m_renderedText != m_text || m_renderedPixels != wanted) {
    Release();
    platform::TextRequest request;
    request.utf8 = m_text;
    request.pixelSize = static_cast<float>(wanted);
    request.align = m_align;
    platform::Image image = platform::RenderText(request);
    // The texture is 0 by now, so the next Draw tries again.
    if (image.Empty()) return;
    m_texture = view.renderer.CreateTexture(image);
    m_pixels = {image.width, image.height};
    m_renderedText = m_text;
    m_renderedPixels = wanted;
  }
  // This undoes the pixel size: a label of size 0.4 rendered at 40 pixels has scale 0.01, so an
  // image 120 pixels wide covers 1.2 units.
  float scale = m_size / static_cast<float>(m_renderedPixels);
  float w = static_cast<float>(m_pixels.w) * scale, h = static_cast<float>(m_pixels.h) * scale;
  float x = m_align == platform::TextAlign::Left ? 0 : (m_align == platform::TextAlign::Right ? -w : -w / 2);
  DrawQuad(view.renderer, m_texture, std::nullopt, {x, -h / 2, w, h}, toPixel, m_colour);
}

}  // namespace engine
