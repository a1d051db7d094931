#include "platform/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/backend/text_fonts.h"
#include "platform/text_bidi.h"
#include "platform/text_markup.h"
#include "platform/text_utf8.h"

namespace platform {
namespace {

// A stretch of one paragraph, in logical order, that one font call can set.
struct Item {
  size_t begin = 0;
  size_t end = 0;
  int face = 0;
  TextStyle style;
  std::uint8_t level = 0;
  Script script = Script::Common;
};

// One paragraph being set: its characters, styles and items.
struct Paragraph {
  std::u32string_view chars;
  const TextStyle* styles = nullptr;
  std::vector<std::uint8_t> levels;
  std::vector<Item> items;
};

bool IsWeak(Script script) {
  return script == Script::Common || script == Script::Inherited;
}

// The face for a character: a neutral one (space, digit, stop, mark) stays in the face before it
// when that face has it, so that punctuation matches its words and marks stay on their letters.
int FaceFor(FontLibrary& fonts, char32_t c, int current) {
  if (current >= 0 && IsWeak(ScriptOf(c)) && fonts.Covers(current, c)) return current;
  int face = fonts.FirstCovering(c);
  if (face >= 0) return face;
  return current >= 0 ? current : 0;  // nothing has it: the face's own missing-glyph box shows
}

std::vector<Item> Itemise(FontLibrary& fonts, const Paragraph& paragraph) {
  std::vector<Item> items;
  for (size_t i = 0; i < paragraph.chars.size(); ++i) {
    char32_t c = paragraph.chars[i];
    Script script = ScriptOf(c);
    Item* last = items.empty() ? nullptr : &items.back();
    int face = FaceFor(fonts, c, last ? last->face : -1);
    bool same = last && last->face == face && last->style == paragraph.styles[i] &&
                last->level == paragraph.levels[i] &&
                (IsWeak(script) || IsWeak(last->script) || last->script == script);
    if (same) {
      last->end = i + 1;
      if (IsWeak(last->script)) last->script = script;
    } else {
      items.push_back(Item{i, i + 1, face, paragraph.styles[i], paragraph.levels[i], script});
    }
  }
  for (Item& item : items) {
    if (IsWeak(item.script)) item.script = Script::Latin;
  }
  return items;
}

std::string Utf8Of(std::u32string_view chars) {
  std::string out;
  AppendUtf8(chars, out);
  return out;
}

LaidRun MakeRun(FontLibrary& fonts, int size, const Paragraph& paragraph, const Item& item, size_t begin, size_t end) {
  LaidRun run;
  run.face = item.face;
  run.bold = item.style.bold;
  run.colour = item.style.colour;
  run.rightToLeft = item.level % 2 == 1;
  run.script = item.script;
  std::u32string_view chars = paragraph.chars.substr(begin, end - begin);
  run.utf8 = Utf8Of(chars);
  RunBox box = MeasureRun(fonts.Font(run.face, size, run.bold), run.utf8, chars, run.rightToLeft, run.script);
  run.width = box.width;
  run.above = box.above;
  run.below = box.below;
  return run;
}

// The runs of characters [begin, end), in logical order.
std::vector<LaidRun> RunsOf(FontLibrary& fonts, int size, const Paragraph& paragraph, size_t begin, size_t end) {
  std::vector<LaidRun> runs;
  for (const Item& item : paragraph.items) {
    size_t from = std::max(begin, item.begin);
    size_t to = std::min(end, item.end);
    if (from < to) runs.push_back(MakeRun(fonts, size, paragraph, item, from, to));
  }
  return runs;
}

int WidthOf(FontLibrary& fonts, int size, const Paragraph& paragraph, size_t begin, size_t end) {
  int width = 0;
  for (const LaidRun& run : RunsOf(fonts, size, paragraph, begin, end))
    width += run.width;
  return width;
}

// Where the drawn part of a line ends: spaces at a break are neither drawn nor measured.
size_t TrimmedEnd(std::u32string_view chars, size_t begin, size_t end) {
  while (end > begin && IsBreakingSpace(chars[end - 1]))
    --end;
  return end;
}

// The furthest last-resort break in a word too wide for the line that leaves a fitting start; begin if none.
size_t LastResortSplit(FontLibrary& fonts, int size, const Paragraph& paragraph, size_t begin, size_t end,
                       int maxWidth) {
  size_t best = begin;
  for (size_t i = begin + 1; i < end; ++i) {
    if (!LastResortBreakBefore(paragraph.chars, i)) continue;
    if (WidthOf(fonts, size, paragraph, begin, i) > maxWidth) break;
    best = i;
  }
  return best;
}

struct LineSpan {
  size_t begin = 0;
  size_t end = 0;  // drawn part only
};

// Greedy filling: words are added while the line, as measured, fits; a word that fits on no line
// stands alone and is reported.
std::vector<LineSpan> Wrap(FontLibrary& fonts, int size, const Paragraph& paragraph, int maxWidth, bool& clipped) {
  std::u32string_view chars = paragraph.chars;
  std::vector<size_t> breaks;  // segment starts, then the end
  breaks.push_back(0);
  for (size_t i = 1; i < chars.size(); ++i) {
    if (BreakAllowedBefore(chars, i)) breaks.push_back(i);
  }
  breaks.push_back(chars.size());
  if (maxWidth <= 0) return {LineSpan{0, chars.size()}};
  std::vector<LineSpan> lines;
  size_t first = 0;  // index into breaks of the line's first segment
  while (first + 1 < breaks.size()) {
    size_t last = first + 1;  // one past the line's last segment
    int estimate = 0;
    // Sums of segment widths find the break quickly; the whole line is then measured to be sure.
    while (last < breaks.size()) {
      size_t segEnd = TrimmedEnd(chars, breaks[last - 1], breaks[last]);
      int content = WidthOf(fonts, size, paragraph, breaks[last - 1], segEnd);
      if (last > first + 1 && estimate + content > maxWidth) break;
      estimate += content;
      if (segEnd < breaks[last]) estimate += WidthOf(fonts, size, paragraph, segEnd, breaks[last]);
      ++last;
    }
    size_t begin = breaks[first];
    while (last > first + 2 &&
           WidthOf(fonts, size, paragraph, begin, TrimmedEnd(chars, begin, breaks[last - 1])) > maxWidth) {
      --last;
    }
    size_t end = TrimmedEnd(chars, begin, breaks[last - 1]);
    if (WidthOf(fonts, size, paragraph, begin, end) > maxWidth) {
      size_t split = LastResortSplit(fonts, size, paragraph, begin, end, maxWidth);
      if (split > begin) {
        breaks.insert(breaks.begin() + static_cast<std::ptrdiff_t>(first + 1), split);
        end = split;
        last = first + 2;
      } else {
        clipped = true;
      }
    }
    lines.push_back(LineSpan{begin, end});
    first = last - 1;
  }
  return lines;
}

LaidLine MakeLine(FontLibrary& fonts, int size, const Paragraph& paragraph, LineSpan span) {
  LaidLine line;
  std::vector<LaidRun> logical = RunsOf(fonts, size, paragraph, span.begin, span.end);
  // The items' levels, not just their parity, decide nested reordering (a number inside Arabic).
  std::vector<std::uint8_t> levels;
  for (const Item& item : paragraph.items) {
    if (std::max(span.begin, item.begin) < std::min(span.end, item.end)) levels.push_back(item.level);
  }
  int x = 0;
  for (size_t index : VisualOrder(levels)) {
    LaidRun run = std::move(logical[index]);
    run.x = x;
    x += run.width;
    line.runs.push_back(std::move(run));
  }
  line.width = x;
  // The first face sets the least height, so that lines in different scripts keep one pitch.
  TTF_Font* primary = fonts.Font(0, size, false);
  line.ascent = primary ? TTF_FontAscent(primary) : size;
  line.descent = primary ? TTF_FontHeight(primary) - line.ascent : 0;
  for (const LaidRun& run : line.runs) {
    line.ascent = std::max(line.ascent, run.above);
    line.descent = std::max(line.descent, run.below);
  }
  return line;
}

void Align(TextLayout& layout, TextAlign align) {
  for (LaidLine& line : layout.lines) {
    int room = layout.width - line.width;
    line.left = align == TextAlign::Left ? 0 : align == TextAlign::Right ? room : room / 2;
  }
}

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
  TextLayout layout;
  FontLibrary& fonts = FontLibrary::Instance();
  float wanted = std::isfinite(request.pixelSize) ? request.pixelSize : 0;
  layout.pixelSize = static_cast<int>(std::lround(std::clamp(wanted, 1.0f, 4096.0f)));
  if (fonts.FaceCount() == 0 || request.utf8.empty()) return layout;
  StyledText styled = ParseMarkup(request.utf8, request.colour, request.richText);
  float widthLimit = std::isfinite(request.maxWidth) ? request.maxWidth : 0;
  int maxWidth = widthLimit > 0 ? std::max(1, static_cast<int>(std::floor(widthLimit))) : 0;
  float spacing = std::isfinite(request.lineSpacing) ? std::max(request.lineSpacing, 0.0f) : 1.0f;
  std::u32string_view all = styled.chars;
  size_t start = 0;
  float top = 0;
  while (start <= all.size()) {
    size_t stop = std::min(all.find(U'\n', start), all.size());
    size_t contentStop = stop > start && all[stop - 1] == U'\r' ? stop - 1 : stop;
    Paragraph paragraph;
    paragraph.chars = all.substr(start, contentStop - start);
    paragraph.styles = styled.styles.data() + start;
    paragraph.levels = BidiLevels(paragraph.chars);
    paragraph.items = Itemise(fonts, paragraph);
    for (LineSpan span : Wrap(fonts, layout.pixelSize, paragraph, maxWidth, layout.clipped)) {
      LaidLine line = MakeLine(fonts, layout.pixelSize, paragraph, span);
      line.top = static_cast<int>(std::lround(top));
      top += spacing * static_cast<float>(line.ascent + line.descent);
      layout.width = std::max(layout.width, line.width);
      layout.height = std::max(layout.height, line.top + line.ascent + line.descent);
      layout.lines.push_back(std::move(line));
    }
    start = stop + 1;
  }
  Align(layout, request.align);
  return layout;
}

}  // namespace platform
