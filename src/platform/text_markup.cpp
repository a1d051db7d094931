/*
 * Splits text into plain characters and a style for each. ParseMarkup walks the decoded text,
 * hands what stands between '<' and '>' to ApplyTag, and copies each character outside an accepted
 * tag together with the style in force at that point.
 */
#include "platform/text_markup.h"

#include <optional>

#include "platform/text_utf8.h"

namespace platform {
namespace {

std::optional<int> HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return std::nullopt;
}

// "#RRGGBB" to a colour with the given alpha.
std::optional<Rgba> ParseHexColour(std::u32string_view text, uint8_t alpha) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint8_t channels[3] = {};
  for (size_t k = 0; k < 3; ++k) {
    auto high = HexDigit(text[1 + 2 * k]);
    auto low = HexDigit(text[2 + 2 * k]);
    if (!high || !low) return std::nullopt;
    // Two hex digits make one channel: "#FF8000" gives 15 * 16 + 15 = 255, then 128, then 0.
    channels[k] = static_cast<uint8_t>(*high * 16 + *low);
  }
  return Rgba{channels[0], channels[1], channels[2], alpha};
}

// Colours form a stack, so a closing tag brings back the colour around it. Bold needs only a
// depth: after two opening tags and one closing tag the text is still bold.
struct MarkupState {
  Rgba base;
  std::vector<Rgba> colours;
  int boldDepth = 0;
  TextStyle Current() const { return {colours.empty() ? base : colours.back(), boldDepth > 0}; }
};

// Applies the tag between '<' and '>' (exclusive); false when it is not one of ours.
bool ApplyTag(std::u32string_view tag, MarkupState& state) {
  static constexpr std::u32string_view kColour = U"color=";
  if (tag == U"b") {
    ++state.boldDepth;
  } else if (tag == U"/b") {
    // A stray closing tag changes nothing but still counts as applied, so it vanishes from the
    // text.
    if (state.boldDepth > 0) --state.boldDepth;
  } else if (tag == U"/color") {
    if (!state.colours.empty()) state.colours.pop_back();
  } else if (tag.starts_with(kColour)) {
    // Parsed before the stack is touched, so a rejected tag leaves the state as it was.
    auto colour = ParseHexColour(tag.substr(kColour.size()), state.base.a);
    if (!colour) return false;
    state.colours.push_back(*colour);
  } else {
    return false;
  }
  return true;
}

}  // namespace

StyledText ParseMarkup(std::string_view utf8, Rgba base, bool rich) {
  std::u32string chars = DecodeUtf8(utf8);
  StyledText out;
  MarkupState state{base, {}, 0};
  if (!rich) {
    out.styles.assign(chars.size(), state.Current());
    out.chars = std::move(chars);
    return out;
  }
  out.chars.reserve(chars.size());
  out.styles.reserve(chars.size());
  std::u32string_view view = chars;
  size_t i = 0;
  while (i < view.size()) {
    if (view[i] == '<') {
      size_t close = view.find('>', i + 1);
      // In "<x<b>" the first try sees "x<b" and fails; only that one '<' is copied as text, so the
      // bold tag after it still gets its turn.
      if (close != std::u32string_view::npos && ApplyTag(view.substr(i + 1, close - i - 1), state)) {
        i = close + 1;
        continue;
      }
    }
    out.chars.push_back(view[i]);
    out.styles.push_back(state.Current());
    ++i;
  }
  return out;
}

}  // namespace platform
