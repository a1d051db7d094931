/*
 * Holds one fixed colour table and a bounds-checked lookup into it.
 */
#include "hub_services/meta/snake_colours.h"

#include <array>

#include "hub_services/look/palette.h"

namespace hub_services {

std::span<const engine::Color> SnakeColours() {
  namespace palette = look::palette;
  static constexpr std::array<engine::Color, 7> kColours{palette::snake,   palette::classic,  palette::drop,
                                                         palette::shooter, palette::ricochet, palette::race,
                                                         palette::coin};
  // The array is static, so the returned span stays valid after the call.
  return kColours;
}

engine::Color SnakeColour(int choice) {
  std::span<const engine::Color> colours = SnakeColours();
  // Checked while still signed: -1 cast to size_t would be a huge index.
  if (choice < 0 || choice >= static_cast<int>(colours.size())) choice = 0;
  return colours[static_cast<size_t>(choice)];
}

}  // namespace hub_services
