#pragma once
#include <unordered_map>

#include "platform/renderer.h"

namespace platform {

// A drawing device that keeps no pixels: every draw is taken and nothing is painted. Long headless runs use it
// when what the game does matters and not what it looks like; textures keep their sizes, so whatever reads
// them behaves as on a device that draws.
class BlankRenderer final : public Renderer {
 public:
  explicit BlankRenderer(SizeI output);

  SizeI OutputSize() const override { return m_output; }
  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override { m_textures.erase(texture); }
  SizeI TextureSize(TextureId texture) const override;
  void Clear(Rgba) override {}
  void DrawTexture(TextureId, const std::optional<RectF>&, const RectF&, float, Vec2, Rgba, Flip, Blend) override {}
  void DrawTriangles(TextureId, const Vertex*, int, Blend) override {}
  void FillRect(const RectF&, Rgba) override {}
  void SetClip(const std::optional<RectI>&) override {}
  // A frame of the output's size, all clear.
  Image ReadPixels() override;
  void Present() override {}
  bool DrawsPixels() const override { return false; }

  void SetCanvasSize(SizeI pixels);
  size_t TextureCount() const { return m_textures.size(); }

 private:
  SizeI m_output;
  std::unordered_map<TextureId, SizeI> m_textures;
  TextureId m_next = 1;
};

}  // namespace platform
