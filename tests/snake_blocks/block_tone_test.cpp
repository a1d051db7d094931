#include "snake_blocks/block_break/block_tone.h"

#include <gtest/gtest.h>

#include "hub_services/look/palette.h"

namespace snake_blocks {
namespace {

namespace palette = hub_services::look::palette;

// The rule's green, yellow and red come out as the palette's green, gold and red; a colour half way between two
// of them comes out half way between their tones.
TEST(BlockTone, TakesTheRuleColoursRunThroughThePalette) {
  struct Case {
    int rgb[3];
    engine::Color tone;
  };
  const auto half = [](engine::Color a, engine::Color b) {
    return engine::Color{(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, 1};
  };
  const Case cases[] = {{{0, 255, 0}, palette::classic},
                        {{255, 255, 0}, palette::coin},
                        {{255, 0, 0}, palette::alert},
                        {{127, 255, 0}, half(palette::classic, palette::coin)},
                        {{255, 127, 0}, half(palette::coin, palette::alert)}};
  for (const Case& c : cases) {
    const engine::Color tone = BlockTone(c.rgb);
    EXPECT_NEAR(tone.r, c.tone.r, 0.01f) << c.rgb[0] << "," << c.rgb[1];
    EXPECT_NEAR(tone.g, c.tone.g, 0.01f) << c.rgb[0] << "," << c.rgb[1];
    EXPECT_NEAR(tone.b, c.tone.b, 0.01f) << c.rgb[0] << "," << c.rgb[1];
    EXPECT_EQ(tone.a, 1);
  }
}

}  // namespace
}  // namespace snake_blocks
