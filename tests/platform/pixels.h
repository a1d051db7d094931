#pragma once
#include <array>
#include <cstdint>
#include <vector>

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
  Image image{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = colour.r;
    image.rgba[i + 1] = colour.g;
    image.rgba[i + 2] = colour.b;
    image.rgba[i + 3] = colour.a;
  }
  return image;
}

inline std::array<int, 4> Channels(Rgba colour) {
  return {colour.r, colour.g, colour.b, colour.a};
}

}  // namespace platform
