#include "snake_blocks/block_break/block_tone.h"

#include <algorithm>

#include "hub_services/look/palette.h"

namespace snake_blocks {

namespace {
engine::Color Mix(engine::Color from, engine::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1};
}
}  // namespace

engine::Color BlockTone(const int rgb[3]) {
  namespace palette = hub_services::look::palette;
  // How far along the run the rule's colour lies: red rising while green is full, then green falling.
  const float red = static_cast<float>(std::clamp(rgb[0], 0, 255)) / 255.0f;
  const float green = static_cast<float>(std::clamp(rgb[1], 0, 255)) / 255.0f;
  const float along = green >= 1.0f ? red / 2 : 0.5f + (1.0f - green) / 2;
  return along <= 0.5f ? Mix(palette::classic, palette::coin, along * 2)
                       : Mix(palette::coin, palette::alert, along * 2 - 1);
}

}  // namespace snake_blocks
