#include "platform/backend/sdl_renderer.h"

#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

SDL_BlendMode ToSdl(Blend blend) {
  return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::~SdlRenderer() {
  DropAll();
}

void SdlRenderer::DropAll() {
  for (auto& [id, entry] : m_textures)
    SDL_DestroyTexture(entry.texture);
  m_textures.clear();
}

SizeI SdlRenderer::OutputSize() const {
  SizeI size;
  SDL_GetRendererOutputSize(m_renderer, &size.w, &size.h);
  return size;
}

TextureId SdlRenderer::CreateTexture(const Image& image) {
  if (image.Empty()) return 0;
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
  if (found == m_textures.end()) return;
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
  if (count < 3) return;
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
  SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
  SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(m_renderer, &r);
}

void SdlRenderer::SetClip(const std::optional<RectI>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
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
  SDL_RenderPresent(m_renderer);
}

}  // namespace platform
