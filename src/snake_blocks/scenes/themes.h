#pragma once
#include <array>

#include "engine/support/math.h"

namespace snake_blocks {

// A ground a race can be run on. The menu's swatch is the ground itself, so what is chosen is what is seen.
struct ThemeLook {
  const char* name = "";
  engine::Color ground;  // behind everything
  engine::Color lanes;   // the lane lines and the course's edge
};

inline constexpr std::array<ThemeLook, 4> kThemeLooks{{
    {"Night", engine::Color::Hex(0x12102A), engine::Color::Hex(0x231E52)},
    {"Violet", engine::Color::Hex(0x2A1C52), engine::Color::Hex(0x43307E)},
    {"Ocean", engine::Color::Hex(0x14285A), engine::Color::Hex(0x264886)},
    {"Ember", engine::Color::Hex(0x3A1C2A), engine::Color::Hex(0x5E2E44)},
}};

}  // namespace snake_blocks
