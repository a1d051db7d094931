#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace {

// Beyond this a request is a mistake, and would ask for gigabytes.
constexpr int kMaxSide = 16384;

// The surface's pixels as straight-alpha RGBA bytes.
Image ImageFromSurface(SDL_Surface* surface) {
  Image image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (rgba == nullptr) return image;
  if (SDL_LockSurface(rgba) == 0) {
    image.width = rgba->w;
    image.height = rgba->h;
    size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    image.rgba.resize(rowBytes * static_cast<size_t>(rgba->h));
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
      std::memcpy(&image.rgba[static_cast<size_t>(y) * rowBytes], pixels + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                  rowBytes);
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return image;
}

// The image centred on a clear canvas of the given size, as SVG's default "xMidYMid meet" places
// a drawing whose proportions differ from the viewport's.
Image Centred(const Image& image, int width, int height) {
  if (image.width == width && image.height == height) return image;
  Image out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  int left = (width - image.width) / 2;
  int top = (height - image.height) / 2;
  for (int y = std::max(0, -top); y < image.height && top + y < height; ++y) {
    for (int x = std::max(0, -left); x < image.width && left + x < width; ++x) {
      size_t from = (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
      size_t to = (static_cast<size_t>(top + y) * static_cast<size_t>(width) + static_cast<size_t>(left + x)) * 4;
      std::memcpy(&out.rgba[to], &image.rgba[from], 4);
    }
  }
  return out;
}

}  // namespace

Image RasteriseSvg(std::string_view document, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || document.empty() ||
      document.size() > static_cast<size_t>(INT_MAX)) {
    return {};
  }
  // A document with no sized root element draws nothing, and the rasteriser leaks on some of them.
  Vec2 own = SvgSize(document);
  if (own.x <= 0 || own.y <= 0) {
    LogWarning("An SVG document has no <svg> element with a size");
    return {};
  }
  SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  if (source == nullptr) return {};
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  if (surface == nullptr) {
    LogWarning(std::string("Cannot read an SVG document: ") + IMG_GetError());
    return {};
  }
  // The rasteriser keeps the drawing's proportions, so the surface may be narrower or shorter than asked.
  Image image = ImageFromSurface(surface);
  SDL_FreeSurface(surface);
  if (image.Empty()) return {};
  return Centred(image, width, height);
}

bool WritePng(const Image& image, const std::string& path) {
  if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    return false;
  }
  // The surface holds its own copy: SDL takes borrowed pixels only as writable, and these are the caller's.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  size_t rowBytes = static_cast<size_t>(image.width) * 4;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                &image.rgba[static_cast<size_t>(y) * rowBytes], rowBytes);
  }
  bool written = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!written) LogWarning("Cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace platform
