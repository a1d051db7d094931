#pragma once
#include <memory>
#include <string>

#include "engine/support/math.h"

namespace engine {

// Nine-slice insets, in the picture's own units: corners keep their size, edges and middle stretch.
struct SpriteSlice {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A picture: an SVG document with its own size in picture units (interface units for the interface; a
// hundred of them make one world unit), rasterised on demand at the pixels it is drawn at.
struct Sprite {
  std::string path;
  std::string name;  // file name without folder and extension
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  SpriteSlice slice;
  std::string document;
  // Picture units in one world unit, for sprites drawn in the world.
  static constexpr float kUnitsPerWorldUnit = 100;
  Vec2 WorldSize() const { return size / kUnitsPerWorldUnit; }
};

}  // namespace engine
