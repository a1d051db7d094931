// Text set with the system's fonts: measuring, wrapping, fall-back, direction and colour.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/backend/text_fonts.h"
#include "platform/text_layout.h"

namespace platform {
namespace {

TextRequest Request(std::string_view utf8, float maxWidth = 0, float size = 32) {
  TextRequest request;
  request.utf8 = utf8;
  request.maxWidth = maxWidth;
  request.pixelSize = size;
  return request;
}

std::string FamilyOf(const LaidRun& run) {
  return FontLibrary::Instance().FamilyName(run.face);
}

// The one sample line of each language that the games offer, and two that share their fonts.
const char* const kSamples[] = {
    "Play again? Score 12,345",                   // English
    "한 번 더 플레이하시겠습니까?",               // Korean
    "もう一度プレイしますか？",                   // Japanese
    "再玩一次關卡嗎？",                           // Chinese, traditional
    "再玩一次关卡吗？",                           // Chinese, simplified
    "¿Jugar otra vez? ¡Año nuevo!",               // Spanish
    "Größere Bälle: Übung macht den Meister",     // German
    "Œuvre à l’école : ça déçoit !",              // French
    "Chơi lại lần nữa nhé! Điểm cao mới",         // Vietnamese
    "Più velocità, perché no?",                   // Italian
    "Сыграть ещё раз? Новый рекорд!",             // Russian
    "Main lagi? Skor tertinggi baru!",            // Indonesian
    "Tekrar oyna? Şişli'de ığdır çiçeği, İzmir",  // Turkish
    "Jogar de novo? Ação rápida, você consegue",  // Portuguese
    "هل تريد اللعب مرة أخرى؟ النتيجة 123",        // Arabic
    "เล่นอีกครั้งไหม คะแนนสูงสุดใหม่",                   // Thai
    "Γειά σου Κόσμε",                             // Greek
    "שחק שוב",                                    // Hebrew
};

TEST(Text, MeasureAgreesWithTheRenderedImageInEveryLanguage) {
  for (const char* sample : kSamples) {
    EXPECT_TRUE(CanShow(sample)) << sample;
    float natural = MeasureText(Request(sample)).width;
    for (float maxWidth : {0.0f, 200.0f, 400.0f}) {
      for (float spacing : {1.0f, 1.4f}) {
        TextRequest request = Request(sample, maxWidth);
        request.lineSpacing = spacing;
        request.align = maxWidth == 200 ? TextAlign::Right : TextAlign::Centre;
        TextMetrics measured = MeasureText(request);
        TextMetrics drawn;
        Image image = RenderText(request, &drawn);
        SCOPED_TRACE(std::string(sample) + " at " + std::to_string(maxWidth));
        ASSERT_FALSE(image.Empty());
        EXPECT_EQ(measured.width, static_cast<float>(image.width));
        EXPECT_EQ(measured.height, static_cast<float>(image.height));
        EXPECT_EQ(measured.lines, drawn.lines);
        EXPECT_EQ(measured.clipped, drawn.clipped);
        EXPECT_FALSE(measured.clipped);
        if (maxWidth > 0) {
          EXPECT_LE(measured.width, maxWidth);
        }
        if (maxWidth > 0 && natural > maxWidth) {
          EXPECT_GT(measured.lines, 1);
        }
        bool inked = false;
        for (size_t i = 3; i < image.rgba.size() && !inked; i += 4)
          inked = image.rgba[i] > 200;
        EXPECT_TRUE(inked);
      }
    }
  }
}

TEST(Text, EachScriptFindsAFontThatHasIt) {
  struct Case {
    const char* text;
    const char* family;
  };
  const Case cases[] = {
      {"Score", "Quicksand"},
      {"你好", "WenQuanYi Micro Hei"},
      {"こんにちは", "WenQuanYi Micro Hei"},
      {"안녕", "WenQuanYi Micro Hei"},
      {"สวัสดี", "Loma"},
      {"مرحبا", "DejaVu Sans"},
  };
  for (const Case& c : cases) {
    TextLayout layout = LayOutText(Request(c.text));
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].runs.size(), 1u) << c.text;
    EXPECT_EQ(FamilyOf(layout.lines[0].runs[0]), c.family) << c.text;
  }
  // Punctuation between ideographs stays in their font; Latin beside them goes back to Quicksand.
  TextLayout mixed = LayOutText(Request("Level 5 关卡，开始"));
  ASSERT_EQ(mixed.lines[0].runs.size(), 2u);
  EXPECT_EQ(mixed.lines[0].runs[0].utf8, "Level 5 ");
  EXPECT_EQ(mixed.lines[0].runs[1].utf8, "关卡，开始");
  EXPECT_FALSE(CanShow("नमस्ते"));  // Devanagari: no font here has it
  EXPECT_TRUE(CanShow("a\tb\n"));
}

TEST(Text, ArabicJoinsAndRightToLeftTextIsReordered) {
  // Joined forms of beh are far narrower than three standing alone.
  float joined = MeasureText(Request("ببب")).width;
  float alone = MeasureText(Request("ب")).width;
  EXPECT_LT(joined, 2.5f * alone);

  // A Hebrew paragraph runs right to left: the Latin word that ends it stands at the left.
  TextLayout rtl = LayOutText(Request("שלום abc"));
  ASSERT_EQ(rtl.lines[0].runs.size(), 2u);
  EXPECT_EQ(rtl.lines[0].runs[0].utf8, "abc");
  EXPECT_TRUE(rtl.lines[0].runs[1].rightToLeft);
  EXPECT_GT(rtl.lines[0].runs[1].x, rtl.lines[0].runs[0].x);

  // In a left-to-right line the Hebrew word keeps its place between the Latin ones.
  TextLayout ltr = LayOutText(Request("abc שלום def"));
  ASSERT_GE(ltr.lines[0].runs.size(), 3u);
  EXPECT_EQ(ltr.lines[0].runs.front().utf8, "abc ");
  EXPECT_EQ(ltr.lines[0].runs[1].utf8, "שלום");
  EXPECT_EQ(ltr.lines[0].runs.back().utf8, "def");

  // Wrapped Arabic reads from the top line down: the first word is on the first line.
  TextLayout wrapped = LayOutText(Request("مرحبا بالعالم العب مرة أخرى", 120));
  ASSERT_GT(wrapped.lines.size(), 1u);
  EXPECT_EQ(wrapped.lines[0].runs.back().utf8.find("مرحبا"), 0u);
}

TEST(Text, WrapsAtSpacesAndBetweenIdeographsAndReportsAWordTooWide) {
  float word = MeasureText(Request("aaaa bbbb")).width;
  TextMetrics fits = MeasureText(Request("aaaa bbbb cccc", word + 1));
  EXPECT_EQ(fits.lines, 2);
  EXPECT_FALSE(fits.clipped);
  EXPECT_LE(fits.width, word + 1);

  TextMetrics cjk = MeasureText(Request("你好世界你好世界你好世界", 100));
  EXPECT_GE(cjk.lines, 3);
  EXPECT_FALSE(cjk.clipped);
  EXPECT_LE(cjk.width, 100);

  // A Latin word is never broken: it stands alone and is reported.
  TextMetrics tooWide = MeasureText(Request("a Supercalifragilistic b", 60));
  EXPECT_EQ(tooWide.lines, 3);
  EXPECT_TRUE(tooWide.clipped);
  EXPECT_GT(tooWide.width, 60);

  // A Korean word too wide for the line breaks between syllables rather than overflow.
  TextMetrics korean = MeasureText(Request("플레이하시겠습니까?", 80));
  EXPECT_FALSE(korean.clipped);
  EXPECT_GT(korean.lines, 1);
  EXPECT_LE(korean.width, 80);

  // Explicit breaks, empty lines among them, count; no text takes no room.
  EXPECT_EQ(MeasureText(Request("a\n\nb\r\n")).lines, 4);
  TextMetrics none = MeasureText(Request(""));
  EXPECT_EQ(none.lines, 0);
  EXPECT_TRUE(RenderText(Request("")).Empty());
}

TEST(Text, LineSpacingAlignmentAndSizeSnapping) {
  float line = MeasureText(Request("Ag")).height;
  TextRequest spaced = Request("Ag\nAg");
  spaced.lineSpacing = 1.5f;
  EXPECT_EQ(MeasureText(spaced).height, std::round(1.5f * line) + line);

  for (TextAlign align : {TextAlign::Left, TextAlign::Centre, TextAlign::Right}) {
    TextRequest request = Request("i\nwide line");
    request.align = align;
    TextLayout layout = LayOutText(request);
    const LaidLine& narrow = layout.lines[0];
    int room = layout.width - narrow.width;
    int expected = align == TextAlign::Left ? 0 : align == TextAlign::Right ? room : room / 2;
    EXPECT_EQ(narrow.left, expected);
    EXPECT_EQ(layout.lines[1].left, 0);
  }

  TextMetrics whole = MeasureText(Request("Snap", 0, 32));
  TextMetrics near = MeasureText(Request("Snap", 0, 31.6f));
  EXPECT_EQ(whole.width, near.width);
  EXPECT_EQ(whole.height, near.height);
  TextMetrics odd = MeasureText(Request("Snap", 0, std::nanf("")));
  EXPECT_GT(odd.width, 0);  // a size that is not a number becomes the least size, not a crash
}

TEST(Text, MarksStackedAboveTheFontsAscentGetRoomAndKeepTheBaseline) {
  TextLayout plain = LayOutText(Request("O", 0, 40));
  TextLayout stacked = LayOutText(Request("O\u1ED6", 0, 40));  // O and O with circumflex and tilde
  EXPECT_GT(stacked.height, plain.height);
  Image image = RenderText(Request("O\u1ED6", 0, 40));
  Image reference = RenderText(Request("O", 0, 40));
  auto lowestInk = [](const Image& picture, int columns) {
    int lowest = -1;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < columns; ++x) {
        if (picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4 +
                         3] > 128) {
          lowest = y;
        }
      }
    }
    return lowest;
  };
  bool topInked = false;
  for (int x = 0; x < image.width; ++x)
    topInked = topInked || image.rgba[static_cast<size_t>(x) * 4 + 3] > 0;
  EXPECT_TRUE(topInked);  // the tilde reaches the top row and is whole
  // The plain O sits as far above the bottom as it does alone: the baseline moved down with the room.
  int reach = reference.width;
  EXPECT_EQ(image.height - lowestInk(image, reach), reference.height - lowestInk(reference, reach));
}

TEST(Text, ManySizesReuseTheCacheSafely) {
  TextMetrics first = MeasureText(Request("Ab你ก", 0, 20));
  for (int size = 8; size < 80; ++size)
    RenderText(Request("Ab你ก", 0, static_cast<float>(size)));
  TextMetrics again = MeasureText(Request("Ab你ก", 0, 20));
  EXPECT_EQ(first.width, again.width);
  EXPECT_EQ(first.height, again.height);
}

TEST(Text, RichTextColoursEachRunAndAlphaIsCoverage) {
  TextRequest request = Request("<color=#FF0000>HH</color><b>HH</b>", 0, 40);
  request.richText = true;
  request.colour = Rgba{0, 0, 255, 255};
  TextLayout layout = LayOutText(request);
  ASSERT_EQ(layout.lines[0].runs.size(), 2u);
  int split = layout.lines[0].runs[1].x;
  EXPECT_TRUE(layout.lines[0].runs[1].bold);
  Image image = RenderText(request);
  int red = 0;
  int blue = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p =
          &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
      if (p[3] < 250) continue;
      bool isRed = p[0] == 255 && p[1] == 0 && p[2] == 0;
      bool isBlue = p[0] == 0 && p[1] == 0 && p[2] == 255;
      EXPECT_TRUE(x < split ? isRed : isBlue) << x << "," << y;
      (x < split ? red : blue) += 1;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 50);

  // A see-through colour scales coverage; the tags themselves take no room.
  TextRequest faint = Request("HH", 0, 40);
  faint.colour = Rgba{255, 255, 255, 100};
  Image faintImage = RenderText(faint);
  std::uint8_t most = 0;
  for (size_t i = 3; i < faintImage.rgba.size(); i += 4)
    most = std::max(most, faintImage.rgba[i]);
  EXPECT_EQ(most, 100);
  TextRequest tagged = Request("<color=#00FF00>HH</color>", 0, 40);
  tagged.richText = true;
  EXPECT_EQ(MeasureText(tagged).width, MeasureText(Request("HH", 0, 40)).width);
}

}  // namespace
}  // namespace platform
