#pragma once
#include <array>
#include <cstdint>

#include "platform/geometry.h"

namespace platform {

// The R, G, B, A of one pixel of an image.
inline std::array<int, 4> PixelAt(const Image& image, int x, int y) {
  const std::uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// An image of one colour.
inline Image Solid(int width, int height, Rgba colour) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  return image;
}

inline std::array<int, 4> Channels(Rgba colour) {
  return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace platform
