#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// How one character is drawn.
struct TextStyle {
  Rgba colour;
  bool bold = false;
  bool operator==(const TextStyle& other) const {
    return colour.r == other.colour.r && colour.g == other.colour.g && colour.b == other.colour.b &&
           colour.a == other.colour.a && bold == other.bold;
  }
};

// Code points with a style each (styles.size() == chars.size()).
struct StyledText {
  std::u32string chars;
  std::vector<TextStyle> styles;
};

// Decodes UTF-8 and, when rich, turns <color=#RRGGBB>, </color>, <b> and </b> into styles; any other
// tag, or one that is malformed, stays as text. A tag colour keeps the base colour's alpha.
StyledText ParseMarkup(std::string_view utf8, Rgba base, bool rich);

}  // namespace platform
