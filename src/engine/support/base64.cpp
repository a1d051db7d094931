/*
 * Turns bytes into Base64 text and back through a 24-bit group: three bytes on one side, four
 * characters of six bits on the other. The decoder looks characters up in a reverse table built at
 * compile time from the encoder's alphabet, so the two cannot drift apart. Empty input gives an
 * empty result both ways, not a failure.
 */
#include "engine/support/base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside the valid values 0 to 63, so one comparison tells a foreign character.
constexpr std::uint8_t kInvalid = 0xff;

constexpr std::array<std::uint8_t, 256> MakeValues() {
  std::array<std::uint8_t, 256> values{};
  values.fill(kInvalid);
  for (std::uint8_t i = 0; i < 64; ++i)
    values[static_cast<unsigned char>(kAlphabet[i])] = i;
  return values;
}
constexpr std::array<std::uint8_t, 256> kValues = MakeValues();

std::uint32_t ValueOf(char c) {
  return kValues[static_cast<unsigned char>(c)];
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    size_t left = bytes.size() - i;
    // A short last group keeps zeros in its low bits: the single byte 0x41 makes 0x410000, whose
    // sixes are 16, 16, 0, 0, written "QQ==".
    std::uint32_t group = std::uint32_t{bytes[i]} << 16;
    if (left > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
    if (left > 2) group |= bytes[i + 2];
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::vector<std::uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    size_t data = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (size_t k = 0; k < 4; ++k) {
      // Only the counted padding is read as zero; a '=' anywhere else is looked up and fails as
      // invalid.
      std::uint32_t value = k < data ? ValueOf(text[i + k]) : 0;
      if (value == kInvalid) return std::nullopt;
      group = group << 6 | value;
    }
    // Spare bits in a padded group must be zero, so that each byte string has one text only.
    if ((data == 2 && (group & 0xffff) != 0) || (data == 3 && (group & 0xff) != 0)) return std::nullopt;
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    if (data > 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
    if (data > 3) out.push_back(static_cast<std::uint8_t>(group));
  }
  return out;
}

}  // namespace engine
