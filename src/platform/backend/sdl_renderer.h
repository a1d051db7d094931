#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <unordered_map>

#include "platform/backend/scaled_copies.h"
#include "platform/renderer.h"

namespace platform {

// The drawing device on an SDL renderer: a window's, or a software one on a surface. Every frame is drawn
// into a canvas texture first, so the last picture outlives the frame: a paused window shows it again, a
// screenshot reads it back, and a resize keeps every texture.
class SdlRenderer final : public Renderer {
 public:
  // window is null for an off-screen renderer, whose canvas size the host sets.
  SdlRenderer(SDL_Renderer* renderer, SDL_Window* window);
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

  // Gives the canvas this many pixels, keeping its picture stretched to fit; for the off-screen renderer.
  void SetCanvasSize(SizeI pixels);
  // Matches the canvas to the window's drawing pixels after a resize or a move to another screen.
  void FollowWindow();
  // Frees every texture, before the renderer itself goes.
  void DropAll();
  SDL_Renderer* Raw() const { return m_renderer; }
  // The number of live textures, so tests can see that none leak.
  size_t TextureCount() const { return m_textures.size(); }
  // The stretched copies kept for drawing on the CPU; null on a renderer that stretches for free.
  const ScaledCopies* Copies() const { return m_copies.get(); }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    SizeI size;
    bool opaque = false;  // every pixel fully covers what lies beneath
  };
  void ApplyClip();
  // Whether a stretched draw reaches past the canvas, where the software renderer stretches all of the
  // picture to cut it.
  bool ReachesPast(const SDL_Rect& from, const SDL_FRect& dst) const;
  // The part of the canvas that draws can reach: the canvas within the clip.
  SDL_Rect Shown() const;
  SDL_Texture* StretchedCopy(SDL_Texture* texture, SizeI size, const std::optional<RectF>& source, const RectF& target,
                             SDL_Rect& from);

  SDL_Renderer* m_renderer;
  SDL_Window* m_window;
  SDL_Texture* m_canvas = nullptr;  // null only when the device cannot draw into a texture
  SizeI m_canvasSize;
  std::optional<RectI> m_clip;
  std::unordered_map<TextureId, Entry> m_textures;
  std::unique_ptr<ScaledCopies> m_copies;
  TextureId m_next = 1;
};

}  // namespace platform
