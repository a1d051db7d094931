/*
 * Implements a platform renderer that appends each textured or triangle draw to a list, along with
 * the clip last set, and hands out texture ids while keeping just their sizes. Clears, fills and
 * presents do nothing and leave no record.
 */
#pragma once
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "platform/renderer.h"

namespace engine::testing {

// Notes what is drawn, in order.
class RecordingRenderer final : public platform::Renderer {
 public:
  struct Draw {
    platform::Rgba colour;
    platform::RectF target;  // the bounds of what was drawn, in pixels
    platform::RectI clip;
    bool textured;
  };
  platform::SizeI OutputSize() const override { return {720, 1280}; }
  platform::TextureId CreateTexture(const platform::Image& image) override {
    // Ids start at 1, which leaves 0 to mean no texture in DrawTriangles.
    sizes[++m_next] = {image.width, image.height};
    return m_next;
  }
  void DestroyTexture(platform::TextureId texture) override { sizes.erase(texture); }
  // Throws std::out_of_range for an id that was not created or has been destroyed.
  platform::SizeI TextureSize(platform::TextureId texture) const override { return sizes.at(texture); }
  void Clear(platform::Rgba) override {}
  void DrawTexture(platform::TextureId, const std::optional<platform::RectF>&, const platform::RectF& target, float,
                   platform::Vec2, platform::Rgba colour, platform::Flip, platform::Blend) override {
    draws.push_back({colour, target, m_clip, true});
  }
  void DrawTriangles(platform::TextureId texture, const platform::Vertex* vertices, int count,
                     platform::Blend) override {
    // Grows a box from inverted bounds: corners (10, 20), (30, 20) and (30, 50) end as x 10, y 20,
    // 20 wide, 30 high. The colour comes from the first vertex, so count must be at least 1.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int i = 0; i < count; ++i) {
      x0 = std::min(x0, vertices[i].position.x), x1 = std::max(x1, vertices[i].position.x);
      y0 = std::min(y0, vertices[i].position.y), y1 = std::max(y1, vertices[i].position.y);
    }
    draws.push_back({vertices[0].colour, {x0, y0, x1 - x0, y1 - y0}, m_clip, texture != 0});
  }
  void FillRect(const platform::RectF&, platform::Rgba) override {}
  // No clip is stored as a default RectI, and later draws copy whatever was set last.
  void SetClip(const std::optional<platform::RectI>& clip) override { m_clip = clip.value_or(platform::RectI{}); }
  platform::Image ReadPixels() override { return {}; }
  void Present() override {}

  std::vector<Draw> draws;
  std::map<platform::TextureId, platform::SizeI> sizes;

 private:
  platform::TextureId m_next = 0;
  platform::RectI m_clip;
};

}  // namespace engine::testing
