#include "platform/backend/overlay_card.h"

#include <cmath>

namespace platform {

TextureId OverlayCard::Text(Renderer& renderer, const std::string& text, float pixels, Rgba colour, SizeI& size) {
  std::string key = text + "|" + std::to_string(static_cast<int>(pixels)) + "|" + std::to_string(colour.r);
  if (auto found = m_cache.find(key); found != m_cache.end()) {
    size = found->second.second;
    return found->second.first;
  }
  TextRequest request;
  request.utf8 = text;
  request.pixelSize = pixels;
  request.colour = colour;
  Image image = RenderText(request);
  size = {image.width, image.height};
  TextureId texture = renderer.CreateTexture(image);
  m_cache[key] = {texture, size};
  return texture;
}

RectF OverlayCard::Draw(Renderer& renderer, const std::vector<Line>& lines, const std::string& button) {
  SizeI out = renderer.OutputSize();
  float w = static_cast<float>(out.w), h = static_cast<float>(out.h);
  float unit = std::min(w, h * 9 / 16);
  renderer.FillRect({0, 0, w, h}, {0x12, 0x10, 0x2A, 240});
  RectF panel{(w - unit * 0.86f) / 2, h * 0.3f, unit * 0.86f, h * 0.4f};
  renderer.FillRect({panel.x, panel.y + unit * 0.012f, panel.w, panel.h}, {0x1A, 0x16, 0x40, 255});
  renderer.FillRect(panel, {0x2C, 0x27, 0x68, 255});
  float y = panel.y + unit * 0.06f;
  for (const Line& line : lines) {
    SizeI size;
    TextureId texture = Text(renderer, line.text, line.size * unit, line.colour, size);
    float tw = static_cast<float>(size.w), th = static_cast<float>(size.h);
    renderer.DrawTexture(texture, std::nullopt, {(w - tw) / 2, y, tw, th}, 0, {}, {255, 255, 255, 255}, Flip::None,
                         Blend::Alpha);
    y += th + unit * 0.02f;
  }
  RectF knob{(w - unit * 0.5f) / 2, panel.y + panel.h - unit * 0.2f, unit * 0.5f, unit * 0.13f};
  if (!button.empty()) {
    renderer.FillRect({knob.x, knob.y + unit * 0.01f, knob.w, knob.h}, {0x22, 0x9E, 0x70, 255});
    renderer.FillRect(knob, {0x35, 0xD9, 0x9A, 255});
    SizeI size;
    TextureId texture = Text(renderer, button, 0.05f * unit, {0x17, 0x13, 0x3A, 255}, size);
    float tw = static_cast<float>(size.w), th = static_cast<float>(size.h);
    renderer.DrawTexture(texture, std::nullopt, {(w - tw) / 2, knob.y + (knob.h - th) / 2, tw, th}, 0, {},
                         {255, 255, 255, 255}, Flip::None, Blend::Alpha);
  }
  return knob;
}

void OverlayCard::Forget(Renderer& renderer) {
  for (auto& [key, entry] : m_cache)
    renderer.DestroyTexture(entry.first);
  m_cache.clear();
}

}  // namespace platform
