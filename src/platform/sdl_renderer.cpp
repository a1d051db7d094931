#include "platform/backend/sdl_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

SDL_BlendMode ToSdl(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool Same(SizeI a, SizeI b) {
  return a.w == b.w && a.h == b.h;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window) : m_renderer(renderer), m_window(window) {
  SizeI surface;
  SDL_GetRendererOutputSize(m_renderer, &surface.w, &surface.h);
  SetCanvasSize(surface);
}

SdlRenderer::~SdlRenderer() {
  DropAll();
  if (m_canvas) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(m_canvas);
  }
}

void SdlRenderer::DropAll() {
  for (auto& [id, entry] : m_textures)
    SDL_DestroyTexture(entry.texture);
  m_textures.clear();
}

void SdlRenderer::SetCanvasSize(SizeI pixels) {
  pixels = {std::max(1, pixels.w), std::max(1, pixels.h)};
  if (m_canvas && Same(pixels, m_canvasSize)) return;
  if (!SDL_RenderTargetSupported(m_renderer)) return;  // draws straight to the output instead
  SDL_Texture* next =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixels.w, pixels.h);
  if (!next) {
    LogWarning(std::string("cannot make a canvas of ") + std::to_string(pixels.w) + "x" + std::to_string(pixels.h) +
               ": " + SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(next, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(next, SDL_ScaleModeLinear);
  SDL_SetRenderTarget(m_renderer, next);
  SDL_RenderSetClipRect(m_renderer, nullptr);
  SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_renderer);
  if (m_canvas) {
    // Until the next frame is drawn, a stretched copy of the last one beats an empty window.
    SDL_RenderCopy(m_renderer, m_canvas, nullptr, nullptr);
    SDL_DestroyTexture(m_canvas);
  }
  m_canvas = next;
  m_canvasSize = pixels;
  ApplyClip();
}

void SdlRenderer::FollowWindow() {
  if (!m_window || !m_canvas) return;
  SDL_SetRenderTarget(m_renderer, nullptr);
  SizeI pixels;
  SDL_GetRendererOutputSize(m_renderer, &pixels.w, &pixels.h);
  SetCanvasSize(pixels);
  SDL_SetRenderTarget(m_renderer, m_canvas);
  ApplyClip();
}

SizeI SdlRenderer::OutputSize() const {
  if (m_canvas) return m_canvasSize;
  SizeI size;
  SDL_GetRendererOutputSize(m_renderer, &size.w, &size.h);
  return size;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
  if (image.Empty()) return 0;
  if (image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    LogWarning("cannot make a texture: the image holds the wrong number of pixels");
    return 0;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) {
    LogWarning(std::string("cannot make a texture: ") + SDL_GetError());
    return 0;
  }
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = m_next++;
  m_textures[id] = {texture, {image.width, image.height}};
  return id;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  auto found = m_textures.find(texture);
  if (found == m_textures.end()) return;
  SDL_DestroyTexture(found->second.texture);
  m_textures.erase(found);
}

SizeI SdlRenderer::TextureSize(TextureId texture) const {
  auto found = m_textures.find(texture);
  return found == m_textures.end() ? SizeI{} : found->second.size;
}

void SdlRenderer::Clear(Rgba colour) {
  SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_RenderClear(m_renderer);
}

void SdlRenderer::DrawTexture(TextureId texture, const std::optional<RectF>& source, const RectF& target, float angle,
                              Vec2 centre, Rgba colour, Flip flip, Blend blend) {
  auto found = m_textures.find(texture);
  if (found == m_textures.end() || (m_clip && (m_clip->w <= 0 || m_clip->h <= 0))) return;
  SDL_Texture* raw = found->second.texture;
  SDL_SetTextureColorMod(raw, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(raw, colour.a);
  SDL_SetTextureBlendMode(raw, ToSdl(blend));
  SDL_Rect src;
  if (source) {
    src = {static_cast<int>(source->x + 0.5f), static_cast<int>(source->y + 0.5f), static_cast<int>(source->w + 0.5f),
           static_cast<int>(source->h + 0.5f)};
  }
  SDL_FRect dst{target.x, target.y, target.w, target.h};
  SDL_FPoint pivot{centre.x, centre.y};
  auto sdlFlip = static_cast<SDL_RendererFlip>(static_cast<int>(flip));
  if (angle == 0.0f && flip == Flip::None) {
    SDL_RenderCopyF(m_renderer, raw, source ? &src : nullptr, &dst);
  } else {
    SDL_RenderCopyExF(m_renderer, raw, source ? &src : nullptr, &dst, angle, &pivot, sdlFlip);
  }
}

void SdlRenderer::DrawTriangles(TextureId texture, const Vertex* vertices, int count, Blend blend) {
  if (count < 3 || (m_clip && (m_clip->w <= 0 || m_clip->h <= 0))) return;
  count -= count % 3;  // a partial triangle at the end is dropped, not read past
  SDL_Texture* raw = nullptr;
  if (texture) {
    auto found = m_textures.find(texture);
    if (found == m_textures.end()) return;
    raw = found->second.texture;
    SDL_SetTextureColorMod(raw, 255, 255, 255);
    SDL_SetTextureAlphaMod(raw, 255);
    SDL_SetTextureBlendMode(raw, ToSdl(blend));
  } else {
    SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(blend));
  }
  std::vector<SDL_Vertex> converted(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    converted[static_cast<size_t>(i)] = {
        {v.position.x, v.position.y}, {v.colour.r, v.colour.g, v.colour.b, v.colour.a}, {v.uv.x, v.uv.y}};
  }
  SDL_RenderGeometry(m_renderer, raw, converted.data(), count, nullptr, 0);
}

void SdlRenderer::FillRect(const RectF& rect, Rgba colour) {
  if (m_clip && (m_clip->w <= 0 || m_clip->h <= 0)) return;
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(m_renderer, &r);
}

void SdlRenderer::SetClip(const std::optional<RectI>& clip) {
  m_clip = clip;
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  // An empty clip draws nothing; the draws check for it, since SDL would read it as no clip at all.
  if (!m_clip || m_clip->w <= 0 || m_clip->h <= 0) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  SDL_Rect r{m_clip->x, m_clip->y, m_clip->w, m_clip->h};
  SDL_RenderSetClipRect(m_renderer, &r);
}

Image SdlRenderer::ReadPixels() {
  Image image;
  SizeI size = OutputSize();
  image.width = size.w;
  image.height = size.h;
  image.rgba.resize(static_cast<size_t>(size.w) * static_cast<size_t>(size.h) * 4);
  if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.rgba.data(), size.w * 4) != 0)
    return {};
  return image;
}

void SdlRenderer::Present() {
  if (!m_canvas) {
    SDL_RenderPresent(m_renderer);
    return;
  }
  if (!m_window) {
    SDL_RenderFlush(m_renderer);
    return;
  }
  SDL_SetRenderTarget(m_renderer, nullptr);
  SizeI pixels;
  SDL_GetRendererOutputSize(m_renderer, &pixels.w, &pixels.h);
  if (!Same(pixels, m_canvasSize)) {
    SetCanvasSize(pixels);
    SDL_SetRenderTarget(m_renderer, nullptr);
  }
  SDL_RenderCopy(m_renderer, m_canvas, nullptr, nullptr);
  SDL_RenderPresent(m_renderer);
  SDL_SetRenderTarget(m_renderer, m_canvas);
  ApplyClip();
}

}  // namespace platform
