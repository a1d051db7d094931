#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks) of the bytes.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
inline std::string Base64Encode(std::string_view bytes) {
  return Base64Encode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// The bytes of a strict Base64 text: a whole number of four-character groups, padding only at the end,
// no other characters, no spare bits set. Nothing when the text is not such.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
