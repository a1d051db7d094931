/*
 * Keeps only a table of texture sizes and an output size, which is all that size queries and the
 * blank frame are built from.
 */
#include "platform/backend/blank_renderer.h"

#include <algorithm>

namespace platform {

BlankRenderer::BlankRenderer(SizeI output) {
  SetCanvasSize(output);
}

void BlankRenderer::SetCanvasSize(SizeI pixels) {
  // Each side is raised to at least 1, so 0 x 600 becomes 1 x 600 and ReadPixels never returns an
  // empty frame.
  m_output = {std::max(1, pixels.w), std::max(1, pixels.h)};
}

TextureId BlankRenderer::CreateTexture(const Image& image) {
  // The pixels may be left out: this device needs only the size.
  if (image.Empty()) return 0;
  // Ids count up from 1, leaving 0 to mean no texture.
  TextureId id = m_next++;
  m_textures[id] = {image.width, image.height};
  return id;
}

SizeI BlankRenderer::TextureSize(TextureId texture) const {
  auto found = m_textures.find(texture);
  return found == m_textures.end() ? SizeI{} : found->second;
}

Image BlankRenderer::ReadPixels() {
  Image image;
  image.width = m_output.w;
  image.height = m_output.h;
  // Widened before multiplying, so a large frame's byte count does not overflow int.
  image.rgba.assign(static_cast<size_t>(m_output.w) * static_cast<size_t>(m_output.h) * 4, 0);
  return image;
}

}  // namespace platform
