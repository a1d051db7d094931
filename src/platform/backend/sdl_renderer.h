#pragma once
#include <SDL2/SDL.h>

#include <unordered_map>

#include "platform/renderer.h"

namespace platform {

// The drawing device on an SDL renderer: a window's, or a software one on a surface.
class SdlRenderer final : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  SizeI OutputSize() const override;
  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;
  SizeI TextureSize(TextureId texture) const override;
  void Clear(Rgba colour) override;
  void DrawTexture(TextureId texture, const std::optional<RectF>& source, const RectF& target, float angle, Vec2 centre,
                   Rgba colour, Flip flip, Blend blend) override;
  void DrawTriangles(TextureId texture, const Vertex* vertices, int count, Blend blend) override;
  void FillRect(const RectF& rect, Rgba colour) override;
  void SetClip(const std::optional<RectI>& clip) override;
  Image ReadPixels() override;
  void Present() override;
  // Frees every texture, before the renderer itself goes.
  void DropAll();
  SDL_Renderer* Raw() const { return m_renderer; }

 private:
  struct Entry {
    SDL_Texture* texture;
    SizeI size;
  };
  SDL_Renderer* m_renderer;
  std::unordered_map<TextureId, Entry> m_textures;
  TextureId m_next = 1;
};

}  // namespace platform
