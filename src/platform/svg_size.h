#pragma once
#include <string_view>

#include "platform/geometry.h"

namespace platform {

// Reads the root <svg> element's width and height (plain numbers, px, pt, pc, mm, cm or in, at 96
// pixels an inch), each falling back on the viewBox; zero when neither gives a positive size.
Vec2 ParseSvgSize(std::string_view document);

}  // namespace platform
