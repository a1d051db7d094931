/*
 * Draws a full-screen overlay: a dimmed background, a centred panel with lines of text, and an
 * optional button whose box is returned to the caller. Draw measures all its text before placing
 * anything, since the panel's height depends on it. Text is turned into textures through a cache
 * shared by Draw and Label, so a repeated string is rendered once. Those textures last until
 * Forget destroys them, which needs the renderer that created them.
 */
#include "platform/backend/overlay_card.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// A rounded rectangle as one fan of triangles about its centre; eight steps a corner read as round at this size.
void Slab(Renderer& renderer, const RectF& box, float radius, Rgba colour) {
  constexpr int kSteps = 8;
  constexpr float kQuarter = 1.5707964f;
  // A radius over half the shorter side would make the corner centres cross: a 100 by 20 box asked
  // for 30 gets 10.
  radius = std::min(radius, std::min(box.w, box.h) / 2);
  // With y down, growing angles turn from right towards the bottom, so the corners run bottom
  // right, bottom left, top left, top right to match the quarter turns below.
  const Vec2 corners[4] = {{box.x + box.w - radius, box.y + box.h - radius},
                           {box.x + radius, box.y + box.h - radius},
                           {box.x + radius, box.y + radius},
                           {box.x + box.w - radius, box.y + radius}};
  std::vector<Vec2> rim;
  for (int corner = 0; corner < 4; ++corner)
    for (int step = 0; step <= kSteps; ++step) {
      // Both ends of each quarter are included, giving 9 points a corner and 36 in all. The
      // straight sides come from joining one corner's last point to the next one's first.
      float angle = kQuarter * (static_cast<float>(corner) + static_cast<float>(step) / kSteps);
      rim.push_back({corners[corner].x + radius * std::cos(angle), corners[corner].y + radius * std::sin(angle)});
    }
  Vec2 centre{box.x + box.w / 2, box.y + box.h / 2};
  std::vector<Vertex> fan;
  for (size_t i = 0; i < rim.size(); ++i) {
    fan.push_back({centre, colour, {}});
    fan.push_back({rim[i], colour, {}});
    fan.push_back({rim[(i + 1) % rim.size()], colour, {}});
  }
  renderer.DrawTriangles(0, fan.data(), static_cast<int>(fan.size()), Blend::Alpha);
}

// A text's box, shrunk to fit a width while keeping its proportions.
RectF Fitted(SizeI size, float maxWidth) {
  // Text is never enlarged: 500 by 50 in a width of 400 becomes 400 by 40, while 300 by 50 stays.
  // An empty picture skips the division.
  float scale = size.w > 0 ? std::min(1.0f, maxWidth / static_cast<float>(size.w)) : 1.0f;
  return {0, 0, static_cast<float>(size.w) * scale, static_cast<float>(size.h) * scale};
}

}  // namespace

TextureId OverlayCard::Text(Renderer& renderer, const std::string& text, float pixels, Rgba colour, SizeI& size) {
  // The key holds what the picture is rendered from. The pixel size counts in whole pixels, so
  // 33.2 and 33.9 share whichever was made first.
  std::string key = text + "|" + std::to_string(static_cast<int>(pixels)) + "|" + std::to_string(colour.r) + "," +
                    std::to_string(colour.g) + "," + std::to_string(colour.b) + "," + std::to_string(colour.a);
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
  // The width of a 9:16 column that fits the output, so the card keeps its shape on wide screens:
  // 1920 by 1080 gives 607.5, 1080 by 1920 gives 1080.
  float unit = std::min(w, h * 9 / 16);
  renderer.FillRect({0, 0, w, h}, {0x12, 0x10, 0x2A, 240});
  const float width = unit * 0.86f, pad = unit * 0.06f, gap = unit * 0.02f, knobHeight = unit * 0.13f;
  // The card is as tall as what it says and its button, centred, so it keeps no empty room in its middle.
  struct Set {
    TextureId texture;
    RectF box;
  };
  std::vector<Set> set;
  float content = 0;
  for (const Line& line : lines) {
    SizeI size;
    TextureId texture = Text(renderer, line.text, line.size * unit, line.colour, size);
    set.push_back({texture, Fitted(size, width * 0.9f)});
    // A gap precedes each line but the first, so three lines add two gaps.
    content += set.back().box.h + (set.size() > 1 ? gap : 0);
  }
  const float height = pad + content + (button.empty() ? pad : pad + knobHeight + pad);
  RectF panel{(w - width) / 2, (h - height) / 2, width, height};
  float radius = unit * 0.05f;
  // Drawn before the panel and slightly lower, so only a darker edge shows below it.
  Slab(renderer, {panel.x, panel.y + unit * 0.015f, panel.w, panel.h}, radius, {0x1A, 0x16, 0x40, 255});
  Slab(renderer, panel, radius, {0x2C, 0x27, 0x68, 255});
  float y = panel.y + pad;
  for (const Set& line : set) {
    renderer.DrawTexture(line.texture, std::nullopt, {(w - line.box.w) / 2, y, line.box.w, line.box.h}, 0, {},
                         {255, 255, 255, 255}, Flip::None, Blend::Alpha);
    y += line.box.h + gap;
  }
  // Computed and returned even when there is no button; the box then marks nothing drawn.
  RectF knob{(w - unit * 0.5f) / 2, panel.y + panel.h - pad - knobHeight, unit * 0.5f, knobHeight};
  if (!button.empty()) {
    Slab(renderer, {knob.x, knob.y + unit * 0.012f, knob.w, knob.h}, radius * 0.8f, {0x22, 0x9E, 0x70, 255});
    Slab(renderer, knob, radius * 0.8f, {0x35, 0xD9, 0x9A, 255});
    SizeI size;
    TextureId texture = Text(renderer, button, 0.05f * unit, {0x17, 0x13, 0x3A, 255}, size);
    float tw = static_cast<float>(size.w), th = static_cast<float>(size.h);
    renderer.DrawTexture(texture, std::nullopt, {(w - tw) / 2, knob.y + (knob.h - th) / 2, tw, th}, 0, {},
                         {255, 255, 255, 255}, Flip::None, Blend::Alpha);
  }
  return knob;
}

void OverlayCard::Label(Renderer& renderer, const std::string& text, const RectF& box, float share, Rgba colour) {
  SizeI size;
  TextureId texture = Text(renderer, text, box.h * share, colour, size);
  RectF fit = Fitted(size, box.w * 0.9f);
  renderer.DrawTexture(texture, std::nullopt, {box.x + (box.w - fit.w) / 2, box.y + (box.h - fit.h) / 2, fit.w, fit.h},
                       0, {}, {255, 255, 255, 255}, Flip::None, Blend::Alpha);
}

void OverlayCard::Forget(Renderer& renderer) {
  for (auto& [key, entry] : m_cache)
    renderer.DestroyTexture(entry.first);
  // Keeping the entries would let Text hand out destroyed textures; once cleared, the next request
  // renders afresh.
  m_cache.clear();
}

}  // namespace platform
