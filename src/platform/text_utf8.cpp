/*
 * Converts text between UTF-8 bytes and code points. Neither direction reports an error: damaged
 * input shows up in the result as U+FFFD and the rest of the text still comes through. Decoding
 * takes the sequence length from the lead byte, gathers the bits and only then judges the value,
 * while encoding replaces bad values first and then picks the byte count.
 */
#include "platform/text_utf8.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the sequence that a lead byte opens, 0 for a byte that cannot open one.
int SequenceLength(unsigned char lead) {
  // C0 and C1 could only open overlong forms, and F5 and above only values past U+10FFFF, so they
  // give 0 just as a stray continuation byte does.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int length = SequenceLength(lead);
    // The length test keeps the loop below from reading past the end: a text that stops after E2
    // 82 gives two U+FFFD.
    if (length == 0 || i + static_cast<size_t>(length) > utf8.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask strips the length marker. For E2 82 AC the length is 3, the mask is 0x0F, and the
    // value grows from 0x2 through 0x82 to 0x20AC.
    auto value = static_cast<char32_t>(length == 1 ? lead : lead & (0x7Fu >> length));
    bool valid = true;
    for (int k = 1; k < length && valid; ++k) {
      auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
      valid = IsContinuation(next);
      value = (value << 6) | (next & 0x3Fu);
    }
    // Overlong forms and surrogates would let two spellings mean one text.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || value < kSmallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
      out.push_back(kReplacement);
      // Moving on by one byte keeps good characters after a bad lead: E2 41 42 gives U+FFFD, A, B.
      ++i;
      continue;
    }
    out.push_back(value);
    i += static_cast<size_t>(length);
  }
  return out;
}

void AppendUtf8(std::u32string_view text, std::string& out) {
  for (char32_t c : text) {
    // The loop variable is a copy, so the caller's text stays as it was.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

}  // namespace platform
