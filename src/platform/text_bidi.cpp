/*
 * Resolves reading direction with FriBidi and turns direction levels into drawing order. The two
 * steps run apart: the layout code takes levels for a whole paragraph, cuts it into items of one
 * level and wraps it, and only then asks for the order of the items on one line.
 */
#include "platform/text_bidi.h"

#include <fribidi.h>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// Characters that can make a paragraph or a stretch of it right to left; text with none skips the
// bidi pass, which is most text, and often text that changes every frame.
bool MayBeRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) || c == 0x200F ||
         c == 0x202B || c == 0x202E || c == 0x2067 || (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

}  // namespace

std::vector<std::uint8_t> BidiLevels(std::u32string_view paragraph) {
  std::vector<std::uint8_t> levels(paragraph.size(), 0);
  if (std::none_of(paragraph.begin(), paragraph.end(), MayBeRightToLeft)) return levels;
  // FriBidi counts with a signed index. Text too long for it gets the same result as a failed
  // call: all zeros, still one level per character, because the caller indexes levels by
  // character.
  if (paragraph.size() > static_cast<size_t>(std::numeric_limits<FriBidiStrIndex>::max())) return levels;
  auto length = static_cast<FriBidiStrIndex>(paragraph.size());
  std::vector<FriBidiChar> chars(paragraph.begin(), paragraph.end());
  std::vector<FriBidiCharType> types(paragraph.size());
  std::vector<FriBidiBracketType> brackets(paragraph.size());
  std::vector<FriBidiLevel> resolved(paragraph.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_bracket_types(chars.data(), length, types.data(), brackets.data());
  // A neutral start value leaves the choice of direction to FriBidi; a strong one would force it.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data()) == 0) {
    return levels;
  }
  for (size_t i = 0; i < resolved.size(); ++i)
    levels[i] = static_cast<std::uint8_t>(std::max<int>(resolved[i], 0));
  return levels;
}

std::vector<size_t> VisualOrder(const std::vector<std::uint8_t>& levels) {
  std::vector<size_t> order(levels.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  if (levels.empty()) return order;
  std::uint8_t highest = *std::max_element(levels.begin(), levels.end());
  std::uint8_t lowestOdd = 255;
  for (std::uint8_t level : levels) {
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  }
  if (lowestOdd == 255) return order;
  // Levels {1, 2, 2}, a right-to-left item and then two nested left-to-right ones: the pass for 2
  // gives 0, 2, 1 and the pass for 1 gives 1, 2, 0, so the nested pair reads forwards again, to
  // the left of the first item.
  for (int level = highest; level >= lowestOdd; --level) {
    size_t i = 0;
    while (i < order.size()) {
      // Looked up through order, since earlier passes may have moved items.
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t end = i;
      while (end < order.size() && levels[order[end]] >= level)
        ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(end));
      i = end;
    }
  }
  return order;
}

}  // namespace platform
