#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasScaler::Fit CanvasScaler::FitTo(Vec2 pixels) const {
  float w = std::max(pixels.x, 1.0f), h = std::max(pixels.y, 1.0f);
  float refW = std::max(referenceResolution.x, 1.0f), refH = std::max(referenceResolution.y, 1.0f);
  // Blending the logarithms keeps a match of 0.5 fair: doubling the width and halving the height cancel.
  float logWidth = std::log2(w / refW), logHeight = std::log2(h / refH);
  float scale = std::exp2(Lerp(logWidth, logHeight, Clamp01(match)));
  return {scale, {w / scale, h / scale}};
}

}  // namespace engine
