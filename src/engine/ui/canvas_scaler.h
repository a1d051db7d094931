#pragma once
#include "engine/support/math.h"

namespace engine {

// How a screen canvas grows with the window: it keeps a reference resolution, matching its width (match 0),
// its height (match 1) or a blend of the two, on a logarithmic scale.
struct CanvasScaler {
  Vec2 referenceResolution{720, 1280};
  float match = 0;

  struct Fit {
    float scale = 1;  // output pixels per canvas unit
    Vec2 size;        // the area in canvas units
  };
  // The scale and canvas size for an area of this many output pixels.
  Fit FitTo(Vec2 pixels) const;
};

}  // namespace engine
