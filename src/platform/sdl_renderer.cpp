#include "platform/backend/sdl_renderer.h"

#include <algorithm>
#include <cmath>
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

bool Opaque(const Image& image) {
  for (size_t alpha = 3; alpha < image.rgba.size(); alpha += 4)
    if (image.rgba[alpha] != 255) return false;
  return true;
}

// A source rectangle in whole texture pixels.
SDL_Rect ToPixels(const RectF& rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.w)), static_cast<int>(std::lround(rect.h))};
}

// The pixels that six corners of one colour cover as two triangles, when they make a rectangle upright in the
// output; a fill of those pixels costs far less than the software renderer's triangles.
std::optional<RectF> UprightRectangle(const Vertex* v) {
  for (int i = 1; i < 6; ++i)
    if (v[i].colour.r != v[0].colour.r || v[i].colour.g != v[0].colour.g || v[i].colour.b != v[0].colour.b ||
        v[i].colour.a != v[0].colour.a)
      return std::nullopt;
  float left = v[0].position.x, right = left, top = v[0].position.y, bottom = top;
  for (int i = 1; i < 6; ++i) {
    left = std::min(left, v[i].position.x), right = std::max(right, v[i].position.x);
    top = std::min(top, v[i].position.y), bottom = std::max(bottom, v[i].position.y);
  }
  // Off the top or the left, and thinner than a pixel, the renderer rounds otherwise; those stay triangles.
  if (left < 0 || top < 0 || right - left < 1 || bottom - top < 1) return std::nullopt;
  auto corner = [&](const Vertex& p) {
    bool x = p.position.x == left || p.position.x == right, y = p.position.y == top || p.position.y == bottom;
    return x && y ? (p.position.x == right ? 1 : 0) | (p.position.y == bottom ? 2 : 0) : -1;
  };
  // Each triangle leaves out one corner; the two halves fill the rectangle when those corners are opposite.
  int missing[2];
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int i = 0; i < 3; ++i) {
      int c = corner(v[t * 3 + i]);
      if (c < 0 || (seen & (1 << c))) return std::nullopt;
      seen |= 1 << c;
    }
    missing[t] = 0;
    while (seen & (1 << missing[t]))
      ++missing[t];
  }
  if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
  // The renderer rounds the far edges one of two ways, by the turn of the first triangle: cut to whole pixels,
  // or as the near edge plus the size cut to whole pixels.
  Vec2 a = v[0].position, b = v[1].position, c = v[2].position;
  bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
  float x = std::floor(left), y = std::floor(top);
  float w = clockwise ? std::floor(right - left) : std::floor(right) - x;
  float h = clockwise ? std::floor(bottom - top) : std::floor(bottom) - y;
  return RectF{x, y, w, h};
}

// Cuts a stretched draw that reaches past the area that can show down to the source pixels that can show, and
// the target to where they land; false when none can. The software renderer stretches a picture that reaches
// past its canvas whole into a fresh buffer of the target's size before it cuts it, on every draw: in a zoom,
// a square of 1920 pixels a side for the part of it that shows.
bool CutToShown(const SDL_Rect& shown, SDL_Rect& from, SDL_FRect& dst) {
  // The renderer places the target at whole pixels, cut towards zero.
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y), w = static_cast<int>(dst.w),
      h = static_cast<int>(dst.h);
  if (w <= 0 || h <= 0 || from.w <= 0 || from.h <= 0) return false;
  auto cut = [](int at, int size, int shownAt, int shownSize, int& source, int& sourceSize, float& place,
                float& length) {
    int first = std::max(at, shownAt), last = std::min(at + size, shownAt + shownSize);
    if (last <= first) return false;
    double perPixel = static_cast<double>(sourceSize) / size;
    // Whole source pixels that cover what shows, one more each side for the filter's reach.
    int begin = std::max(0, static_cast<int>(std::floor((first - at) * perPixel)) - 1);
    int end = std::min(sourceSize, static_cast<int>(std::ceil((last - at) * perPixel)) + 1);
    place = static_cast<float>(at + begin / perPixel);
    length = static_cast<float>((end - begin) / perPixel);
    source += begin;
    sourceSize = end - begin;
    return sourceSize > 0;
  };
  return cut(x, w, shown.x, shown.w, from.x, from.w, dst.x, dst.w) &&
         cut(y, h, shown.y, shown.h, from.y, from.h, dst.y, dst.h);
}

// Stretched copies may hold this many canvases' worth of pixels, and one copy half of them.
constexpr long kCopyCanvases = 6;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window) : m_renderer(renderer), m_window(window) {
  SizeI surface;
  SDL_GetRendererOutputSize(m_renderer, &surface.w, &surface.h);
  SetCanvasSize(surface);
  SDL_RendererInfo info{};
  // Only a renderer that stretches on the CPU gains from keeping stretched copies; the copies are drawn
  // into, so the device must be able to draw into a texture.
  if (m_canvas && SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    m_copies = std::make_unique<ScaledCopies>(m_renderer, kCopyCanvases * m_canvasSize.w * m_canvasSize.h);
}

SdlRenderer::~SdlRenderer() {
  DropAll();
  if (m_canvas) {
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(m_canvas);
  }
}

void SdlRenderer::DropAll() {
  if (m_copies) m_copies->Clear();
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
  if (m_copies) m_copies->SetBudget(kCopyCanvases * pixels.w * pixels.h);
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
  m_textures[id] = {texture, {image.width, image.height}, Opaque(image)};
  return id;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  auto found = m_textures.find(texture);
  if (found == m_textures.end()) return;
  if (m_copies) m_copies->Forget(found->second.texture);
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
  const Entry& entry = found->second;
  SDL_Rect src = source ? ToPixels(*source) : SDL_Rect{};
  SDL_FRect dst{target.x, target.y, target.w, target.h};
  SDL_Texture* raw = entry.texture;
  const SDL_Rect* from = source ? &src : nullptr;
  if (angle == 0.0f && flip == Flip::None) {
    SDL_Rect whole;
    if (SDL_Texture* copy = StretchedCopy(raw, entry.size, source, target, whole)) {
      raw = copy;
      from = nullptr;
      dst.w = static_cast<float>(whole.w);
      dst.h = static_cast<float>(whole.h);
    }
  }
  SDL_SetTextureColorMod(raw, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(raw, colour.a);
  // Blending a picture with no see-through pixel gives the picture itself; copying it is the same and cheaper.
  bool covers = entry.opaque && colour.a == 255 && blend == Blend::Alpha;
  SDL_SetTextureBlendMode(raw, covers ? SDL_BLENDMODE_NONE : ToSdl(blend));
  SDL_FPoint pivot{centre.x, centre.y};
  auto sdlFlip = static_cast<SDL_RendererFlip>(static_cast<int>(flip));
  if (angle == 0.0f && flip == Flip::None) {
    SDL_Rect whole{0, 0, entry.size.w, entry.size.h}, part = whole;
    if (raw == entry.texture && (!from || SDL_IntersectRect(&src, &whole, &part)) && ReachesPast(part, dst)) {
      if (CutToShown(Shown(), part, dst)) SDL_RenderCopyF(m_renderer, raw, &part, &dst);
      return;
    }
    SDL_RenderCopyF(m_renderer, raw, from, &dst);
  } else {
    SDL_RenderCopyExF(m_renderer, raw, from, &dst, angle, &pivot, sdlFlip);
  }
}

SDL_Texture* SdlRenderer::StretchedCopy(SDL_Texture* texture, SizeI size, const std::optional<RectF>& source,
                                        const RectF& target, SDL_Rect& from) {
  if (!m_copies) return nullptr;
  // The pixels the software renderer would fill: it cuts the target's size to whole pixels, and the source
  // to the texture.
  SDL_Rect whole{0, 0, size.w, size.h};
  from = whole;
  if (source) {
    SDL_Rect asked = ToPixels(*source);
    if (!SDL_IntersectRect(&asked, &whole, &from)) return nullptr;
  }
  int width = static_cast<int>(target.w), height = static_cast<int>(target.h);
  if (width <= 0 || height <= 0 || (width == from.w && height == from.h)) return nullptr;
  // A picture that reaches past the canvas gains the most: the renderer then stretches all of it, not only
  // what shows, into a fresh buffer on every draw. One far larger than the screen, as in a zoom, is stretched
  // in place rather than kept.
  if (static_cast<long>(width) * height > kCopyCanvases / 2 * m_canvasSize.w * m_canvasSize.h) return nullptr;
  SDL_Texture* copy = m_copies->Find(texture, from, width, height);
  if (m_copies->Made()) ApplyClip();
  from = {0, 0, width, height};
  return copy;
}

bool SdlRenderer::ReachesPast(const SDL_Rect& from, const SDL_FRect& dst) const {
  if (!m_copies) return false;  // only the software renderer stretches a whole picture to cut it
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y), w = static_cast<int>(dst.w),
      h = static_cast<int>(dst.h);
  if (w == from.w && h == from.h) return false;  // not stretched: cut as it is blended
  return x < 0 || y < 0 || x + w > m_canvasSize.w || y + h > m_canvasSize.h;
}

SDL_Rect SdlRenderer::Shown() const {
  SDL_Rect canvas{0, 0, m_canvasSize.w, m_canvasSize.h};
  if (!m_clip) return canvas;
  SDL_Rect clip{m_clip->x, m_clip->y, m_clip->w, m_clip->h}, shown{};
  SDL_IntersectRect(&canvas, &clip, &shown);
  return shown;
}

void SdlRenderer::DrawTriangles(TextureId texture, const Vertex* vertices, int count, Blend blend) {
  if (count < 3 || (m_clip && (m_clip->w <= 0 || m_clip->h <= 0))) return;
  count -= count % 3;  // a partial triangle at the end is dropped, not read past
  if (!texture && count == 6 && blend == Blend::Alpha) {
    if (std::optional<RectF> rect = UprightRectangle(vertices)) {
      if (rect->w >= 1 && rect->h >= 1) FillRect(*rect, vertices[0].colour);
      return;
    }
  }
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
  // An opaque colour blended gives the colour itself; a plain fill is the same and far cheaper.
  SDL_SetRenderDrawBlendMode(m_renderer, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
  if (m_copies) m_copies->EndFrame();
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
