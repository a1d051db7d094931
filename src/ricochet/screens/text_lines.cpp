#include "ricochet/screens/text_lines.h"

#include "engine/ui/text_setter.h"
#include "framework/core/log.h"

namespace Ricochet {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

float WidthOf(engine::TextSetter& setter, std::string_view text, const LineSettings& settings) {
  platform::TextRequest request{
      .utf8 = text, .pixelSize = settings.fontSize, .lineSpacing = settings.lineSpacing, .richText = settings.richText};
  return setter.Measure(request).width;
}

// Where the line that starts at begin ends and the next one starts, within one paragraph [begin, end). A word
// wider than the line stands alone on it.
size_t NextLineStart(engine::TextSetter& setter, std::string_view text, size_t begin, size_t end,
                     const LineSettings& settings) {
  size_t fits = begin;  // the start of the first word that did not fit, once one has fitted
  size_t at = begin;
  while (at < end) {
    size_t wordEnd = at;
    while (wordEnd < end && !IsSpace(text[wordEnd]))
      ++wordEnd;
    if (fits > begin && WidthOf(setter, text.substr(begin, wordEnd - begin), settings) > settings.width) return fits;
    size_t next = wordEnd;
    while (next < end && IsSpace(text[next]))
      ++next;
    fits = next;
    at = next;
  }
  return end;
}

}  // namespace

std::vector<std::string> SplitIntoLines(engine::TextSetter& setter, std::string_view text,
                                        const LineSettings& settings) {
  std::vector<size_t> starts;
  size_t paragraph = 0;
  while (paragraph < text.size()) {
    size_t lineBreak = text.find('\n', paragraph);
    size_t end = lineBreak == std::string_view::npos ? text.size() : lineBreak;
    size_t line = paragraph;
    do {
      starts.push_back(line);
      line = NextLineStart(setter, text, line, end, settings);
    } while (line < end);
    paragraph = lineBreak == std::string_view::npos ? text.size() : lineBreak + 1;
  }
  QIB::Log::Trace("Total lines: " + std::to_string(starts.size()));
  std::vector<std::string> pieces;
  for (size_t i = 0; i < starts.size(); ++i) {
    size_t stop = i + 1 < starts.size() ? starts[i + 1] : text.size();
    pieces.emplace_back(text.substr(starts[i], stop - starts[i]));
  }
  return pieces;
}

}  // namespace Ricochet
