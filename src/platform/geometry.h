#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// Plain value types shared by every layer; the engine builds its maths on them.
struct Vec2 {
  float x = 0;
  float y = 0;
};

struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct SizeI {
  int w = 0;
  int h = 0;
};

// A colour with straight (not premultiplied) alpha, each channel 0 to 255.
struct Rgba {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

// Pixels in rows from the top, four bytes each in the order R, G, B, A, straight alpha.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace platform
