// The parts of text setting that need no font: decoding, markup, scripts, line breaks and bidi order.
#include <gtest/gtest.h>

#include "platform/text_bidi.h"
#include "platform/text_markup.h"
#include "platform/text_script.h"
#include "platform/text_utf8.h"

namespace platform {
namespace {

TEST(Utf8, DecodesAndReplacesEachBadByte) {
  struct Case {
    std::string_view bytes;
    std::u32string_view chars;
  };
  const Case cases[] = {
      {"a\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80", U"a\u00E9\u4F60\U0001F600"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
      {"x\xE4\xBD", U"x\uFFFD\uFFFD"},                    // cut short at the end
      {"\xE4x", U"\uFFFDx"},                              // a lead byte without its continuation
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeUtf8(c.bytes), c.chars) << c.bytes;
  std::string back;
  AppendUtf8(DecodeUtf8(cases[0].bytes), back);
  EXPECT_EQ(back, cases[0].bytes);
}

TEST(Markup, TagsSetColourAndWeightAndOthersStayText) {
  Rgba base{10, 20, 30, 128};
  StyledText text = ParseMarkup("a<color=#FF0000>b<color=#00ff00>c</color>d</color><b>e</b>f", base, true);
  ASSERT_EQ(text.chars, U"abcdef");
  auto colour = [&](size_t i) {
    const Rgba& c = text.styles[i].colour;
    return std::tuple(c.r, c.g, c.b, c.a);
  };
  EXPECT_EQ(colour(0), std::tuple(10, 20, 30, 128));
  EXPECT_EQ(colour(1), std::tuple(255, 0, 0, 128));  // the base alpha carries over
  EXPECT_EQ(colour(2), std::tuple(0, 255, 0, 128));
  EXPECT_EQ(colour(3), std::tuple(255, 0, 0, 128));  // </color> returns to the outer colour
  EXPECT_EQ(colour(5), std::tuple(10, 20, 30, 128));
  EXPECT_TRUE(text.styles[4].bold);
  EXPECT_FALSE(text.styles[5].bold);

  const std::u32string_view kept[] = {U"<i>x</i>", U"<color=#GG0000>x", U"<color=red>x", U"a < b > c", U"<b", U"1 <"};
  for (std::u32string_view chars : kept) {
    std::string utf8;
    AppendUtf8(chars, utf8);
    EXPECT_EQ(ParseMarkup(utf8, base, true).chars, chars);
  }
  EXPECT_EQ(ParseMarkup("<b>x</b>", base, false).chars, U"<b>x</b>");
  EXPECT_EQ(ParseMarkup("</b></color>x", base, true).chars, U"x");  // unmatched closers do no harm
}

TEST(Script, ClassifiesTheScriptsThatNeedTheirOwnShaping) {
  EXPECT_EQ(ScriptOf(U'a'), Script::Latin);
  EXPECT_EQ(ScriptOf(U'\u1EC7'), Script::Latin);  // Vietnamese
  EXPECT_EQ(ScriptOf(U'\u0436'), Script::Cyrillic);
  EXPECT_EQ(ScriptOf(U'\u0628'), Script::Arabic);
  EXPECT_EQ(ScriptOf(U'\uFEB3'), Script::Arabic);  // a presentation form
  EXPECT_EQ(ScriptOf(U'\u0E01'), Script::Thai);
  EXPECT_EQ(ScriptOf(U'\u4F60'), Script::Cjk);
  EXPECT_EQ(ScriptOf(U'\u30AB'), Script::Cjk);
  EXPECT_EQ(ScriptOf(U'\uD55C'), Script::Hangul);
  EXPECT_EQ(ScriptOf(U'5'), Script::Common);
  EXPECT_EQ(ScriptOf(U'\u3002'), Script::Common);
  EXPECT_EQ(ScriptOf(U'\u0301'), Script::Inherited);
  EXPECT_STREQ(ScriptTag(Script::Arabic), "Arab");
}

TEST(LineBreaks, FollowSpacesCharactersAndClusters) {
  struct Case {
    std::u32string_view text;
    size_t index;
    bool allowed;
  };
  const Case cases[] = {
      {U"ab cd", 3, true},                // after a space
      {U"ab cd", 2, false},               // never before one
      {U"abcd", 2, false},                // inside a Latin word
      {U"Bonjour !", 8, false},           // a stop keeps to its word
      {U"\u00AB Bonjour", 2, false},      // so does an opening guillemet
      {U"\u4F60\u597D", 1, true},         // between ideographs
      {U"\u597D\u3002", 1, false},        // not before a full stop
      {U"\uFF08\u597D", 1, false},        // not after an opening bracket
      {U"ab\u4F60", 2, true},             // from Latin into Chinese
      {U"\u304B\u3063", 1, false},        // not before a small kana
      {U"\u0E01\u0E34\u0E19", 1, false},  // not before a Thai vowel sign
      {U"\u0E01\u0E34\u0E19", 2, true},   // before the next consonant
      {U"\u0E40\u0E01", 1, false},        // not after a leading vowel
      {U"\uC548\uB155", 1, false},        // Korean words break at spaces
      {U"e\u0301x", 1, false},            // not before a combining mark
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BreakAllowedBefore(c.text, c.index), c.allowed) << "index " << c.index;
  }
  EXPECT_TRUE(LastResortBreakBefore(U"\uC548\uB155", 1));
  EXPECT_FALSE(LastResortBreakBefore(U"\uB155?", 1));
  EXPECT_FALSE(BreakAllowedBefore(U"ab", 0));
  EXPECT_FALSE(BreakAllowedBefore(U"ab", 2));
}

TEST(Bidi, LevelsAndVisualOrder) {
  // Latin only: no bidi pass, all left to right.
  EXPECT_EQ(BidiLevels(U"abc"), std::vector<std::uint8_t>(3, 0));
  // Hebrew first makes the paragraph right to left; Latin inside it sits one level higher.
  std::vector<std::uint8_t> levels = BidiLevels(U"\u05E9\u05DC a");
  EXPECT_EQ(levels, (std::vector<std::uint8_t>{1, 1, 1, 2}));
  EXPECT_EQ(BidiLevels(U"a \u05E9"), (std::vector<std::uint8_t>{0, 0, 1}));

  struct Case {
    std::vector<std::uint8_t> levels;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      {{0, 1, 1, 0}, {0, 2, 1, 3}},
      {{1, 2, 2, 1}, {3, 1, 2, 0}},  // a number inside right-to-left text keeps its own order
      {{1, 1, 1}, {2, 1, 0}},
      {{0, 0}, {0, 1}},
      {{}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VisualOrder(c.levels), c.order);
}

}  // namespace
}  // namespace platform
