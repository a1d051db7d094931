#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The 16-byte MD5 digest of the bytes.
std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes);

// The digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);

}  // namespace engine
