/*
 * Sorts code points into scripts with a binary search over a constant table, and decides from the
 * script and a few character sets where a line may break. The layout code uses the script to
 * choose faces and to cut a paragraph into runs, and the tag to tell the shaper what it is
 * setting. It wraps at the ordinary breaks first and turns to the last-resort ones only for a word
 * too wide for the line.
 */
#include "platform/text_script.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// Both ends are inclusive, so a single character has first equal to last.
struct Range {
  char32_t first;
  char32_t last;
  Script script;
};

// Sorted by first; a code point in no range is Other (letters) or Common (below U+0080).
constexpr std::array kRanges{
    Range{0x0041, 0x005A, Script::Latin},     Range{0x0061, 0x007A, Script::Latin},
    Range{0x00AA, 0x00AA, Script::Latin},     Range{0x00BA, 0x00BA, Script::Latin},
    Range{0x00C0, 0x00D6, Script::Latin},     Range{0x00D8, 0x00F6, Script::Latin},
    Range{0x00F8, 0x024F, Script::Latin},     Range{0x0250, 0x02AF, Script::Latin},
    Range{0x02B0, 0x02FF, Script::Common},    Range{0x0300, 0x036F, Script::Inherited},
    Range{0x0370, 0x03FF, Script::Greek},     Range{0x0400, 0x052F, Script::Cyrillic},
    Range{0x0590, 0x05FF, Script::Hebrew},    Range{0x0600, 0x06FF, Script::Arabic},
    Range{0x0750, 0x077F, Script::Arabic},    Range{0x08A0, 0x08FF, Script::Arabic},
    Range{0x0E00, 0x0E7F, Script::Thai},      Range{0x1100, 0x11FF, Script::Hangul},
    Range{0x1AB0, 0x1AFF, Script::Inherited}, Range{0x1DC0, 0x1DFF, Script::Inherited},
    Range{0x1E00, 0x1EFF, Script::Latin},     Range{0x1F00, 0x1FFF, Script::Greek},
    Range{0x2000, 0x200B, Script::Common},    Range{0x200C, 0x200D, Script::Inherited},
    Range{0x200E, 0x20CF, Script::Common},    Range{0x20D0, 0x20FF, Script::Inherited},
    Range{0x2100, 0x2BFF, Script::Common},    Range{0x2C60, 0x2C7F, Script::Latin},
    Range{0x2DE0, 0x2DFF, Script::Cyrillic},  Range{0x2E00, 0x2E7F, Script::Common},
    Range{0x2E80, 0x2FDF, Script::Cjk},       Range{0x3000, 0x3004, Script::Common},
    Range{0x3005, 0x3005, Script::Cjk},       Range{0x3006, 0x3006, Script::Common},
    Range{0x3007, 0x3007, Script::Cjk},       Range{0x3008, 0x3020, Script::Common},
    Range{0x3021, 0x3029, Script::Cjk},       Range{0x302A, 0x302F, Script::Inherited},
    Range{0x3030, 0x3037, Script::Common},    Range{0x3038, 0x303B, Script::Cjk},
    Range{0x303C, 0x303F, Script::Common},    Range{0x3040, 0x3098, Script::Cjk},
    Range{0x3099, 0x309A, Script::Inherited}, Range{0x309B, 0x309C, Script::Common},
    Range{0x309D, 0x30FA, Script::Cjk},       Range{0x30FB, 0x30FC, Script::Common},
    Range{0x30FD, 0x30FF, Script::Cjk},       Range{0x3130, 0x318F, Script::Hangul},
    Range{0x31F0, 0x31FF, Script::Cjk},       Range{0x3400, 0x4DBF, Script::Cjk},
    Range{0x4E00, 0x9FFF, Script::Cjk},       Range{0xA640, 0xA69F, Script::Cyrillic},
    Range{0xA720, 0xA7FF, Script::Latin},     Range{0xA960, 0xA97F, Script::Hangul},
    Range{0xAC00, 0xD7FF, Script::Hangul},    Range{0xF900, 0xFAFF, Script::Cjk},
    Range{0xFB1D, 0xFB4F, Script::Hebrew},    Range{0xFB50, 0xFDFF, Script::Arabic},
    Range{0xFE00, 0xFE0F, Script::Inherited}, Range{0xFE20, 0xFE2F, Script::Inherited},
    Range{0xFE30, 0xFE6F, Script::Common},    Range{0xFE70, 0xFEFF, Script::Arabic},
    Range{0xFF00, 0xFF20, Script::Common},    Range{0xFF21, 0xFF3A, Script::Latin},
    Range{0xFF3B, 0xFF40, Script::Common},    Range{0xFF41, 0xFF5A, Script::Latin},
    Range{0xFF5B, 0xFF65, Script::Common},    Range{0xFF66, 0xFF9F, Script::Cjk},
    Range{0xFFA0, 0xFFDC, Script::Hangul},    Range{0xFFE0, 0xFFFF, Script::Common},
    Range{0x1F000, 0x1FAFF, Script::Common},  Range{0x20000, 0x3FFFF, Script::Cjk},
};

// Characters that must not begin a line: closing brackets, stops, small kana and the like.
constexpr std::u32string_view kNoLineStart =
    U")]},.!?:;%\u2019\u201D\u2026\u00BB\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u3017\u3019\u301F"
    U"\u3005\u303B\u309D\u309E\u30FD\u30FE\u30FB\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
    U"\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\uFF01\uFF09"
    U"\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D\uFF60\u0E46\u0E2F";
// Characters that must not end a line: opening brackets and quotes.
constexpr std::u32string_view kNoLineEnd =
    U"([{\u2018\u201C\u00AB\u3008\u300A\u300C\u300E\u3010\u3014\u3016\u3018\u301D\uFF08\uFF3B\uFF5B\uFF5F";

// The look-up below needs ranges in order and apart.
static_assert(std::adjacent_find(kRanges.begin(), kRanges.end(), [](const Range& a, const Range& b) {
                // Neighbours may touch, as 0x024F and 0x0250 do, but a shared or overlapping code
                // point stops the build.
                return a.last < a.first || a.last >= b.first;
              }) == kRanges.end());

bool Contains(std::u32string_view set, char32_t c) {
  return set.find(c) != std::u32string_view::npos;
}

// Vowel signs and tone marks that follow a consonant are not starts, so no line begins with one of
// them.
bool IsThaiClusterStart(char32_t c) {
  bool consonant = c >= 0x0E01 && c <= 0x0E2E;
  bool leadingVowel = c >= 0x0E40 && c <= 0x0E44;
  return consonant || leadingVowel;
}

// These vowels are written before the consonant they belong to, so a break straight after one
// would tear the pair apart.
bool IsThaiLeadingVowel(char32_t c) {
  return c >= 0x0E40 && c <= 0x0E44;
}

// Full-width letters are Latin in the table but count as ideographic here through the range test,
// so lines can break between them.
bool IsIdeographic(char32_t c) {
  Script s = ScriptOf(c);
  // Korean is left out: it puts spaces between words and reads badly broken inside one.
  if (s == Script::Cjk) return true;
  // CJK punctuation and full-width forms sit between ideographs without spaces.
  return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65) || c == 0x30FB || c == 0x30FC;
}

}  // namespace

Script ScriptOf(char32_t c) {
  // Finds the first range that starts after c; the one before it is the only range that can hold
  // c. For U+00D7 that is 0x00C0 to 0x00D6, which ends too early, so the search falls through to
  // the default.
  auto it = std::upper_bound(kRanges.begin(), kRanges.end(), c,
                             [](char32_t value, const Range& range) { return value < range.first; });
  // At begin, c lies below the first range, as spaces and digits do.
  if (it != kRanges.begin()) {
    const Range& range = *(it - 1);
    if (c <= range.last) return range.script;
  }
  // Gaps below U+0370 hold digits, stops and signs, which as Common join the run beside them.
  // Letters in later gaps, such as Armenian, become Other and do not mix with another script's
  // run.
  return c < 0x0370 ? Script::Common : Script::Other;
}

// Gives four-letter ISO 15924 codes. With no default case, a compiler can warn when a new Script
// value lacks a tag.
const char* ScriptTag(Script script) {
  switch (script) {
    case Script::Latin:
      return "Latn";
    case Script::Greek:
      return "Grek";
    case Script::Cyrillic:
      return "Cyrl";
    case Script::Arabic:
      return "Arab";
    case Script::Hebrew:
      return "Hebr";
    case Script::Thai:
      return "Thai";
    case Script::Cjk:
      return "Hani";
    case Script::Hangul:
      return "Hang";
    case Script::Other:
      return "Zzzz";
    case Script::Common:
    case Script::Inherited:
      break;
  }
  // Itemise turns Common and Inherited into Latin first, so the runs it makes do not get this tag.
  return "Zyyy";
}

// The no-break spaces U+00A0, U+2007 and U+202F are left out, so they hold their neighbours
// together. U+200B has no width but still marks a place to break.
bool IsBreakingSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

// Allows a break inside a Korean word, between two Hangul characters, which BreakAllowedBefore
// refuses.
bool LastResortBreakBefore(std::u32string_view text, size_t index) {
  if (index == 0 || index >= text.size()) return false;
  return ScriptOf(text[index - 1]) == Script::Hangul && ScriptOf(text[index]) == Script::Hangul &&
         !Contains(kNoLineStart, text[index]);
}

// The first rule that matches decides, so the refusals must come before the permissions: a closing
// bracket after an ideograph would otherwise be free to start a line.
bool BreakAllowedBefore(std::u32string_view text, size_t index) {
  if (index == 0 || index >= text.size()) return false;
  char32_t before = text[index - 1];
  char32_t after = text[index];
  // A break falls after the last of several spaces, never before one, so the spaces stay at the
  // end of the line, where the layout trims them. Combining marks and joiners stay with the
  // character before them.
  if (IsBreakingSpace(after) || ScriptOf(after) == Script::Inherited) return false;
  // A stop after a space ("Bonjour !") stays with its word; so does an opening mark before one ("« Bonjour").
  size_t mark = index;
  while (mark > 0 && IsBreakingSpace(text[mark - 1]))
    --mark;
  // For "« Bonjour" at index 2, mark steps back from 2 to 1 and text[0] is an opening quote, so
  // there is no break. For "a b" it finds 'a', and the space rule below allows one.
  if (Contains(kNoLineStart, after) || (mark > 0 && Contains(kNoLineEnd, text[mark - 1]))) return false;
  if (IsBreakingSpace(before)) return true;
  // One ideographic side is enough, so a line can also break between a Latin word and the
  // ideograph next to it.
  if (IsIdeographic(before) || IsIdeographic(after)) return true;
  // Thai puts no spaces between words, so breaks go by character cluster, without looking up
  // words.
  if (ScriptOf(before) == Script::Thai && ScriptOf(after) == Script::Thai) {
    return IsThaiClusterStart(after) && !IsThaiLeadingVowel(before);
  }
  // Latin words, numbers and Korean words stay whole here.
  return false;
}

}  // namespace platform
