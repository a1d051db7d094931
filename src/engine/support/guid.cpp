/*
 * Makes random GUID texts and hashes them to 32 bits. NewGuidText takes four draws from the
 * caller's source, low byte first on any machine, then overwrites the fixed bits, which must
 * follow the filling.
 */
#include "engine/support/guid.h"

#include <array>
#include <cstdint>

namespace engine {

std::string NewGuidText(Random& random) {
  std::array<std::uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t bits = random.NextBits();
    for (size_t k = 0; k < 4; ++k)
      bytes[i + k] = static_cast<std::uint8_t>(bits >> (8 * k));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  // Keeps six random bits and sets the top two to 10, so this digit is 8, 9, a or b: 0xff becomes
  // 0xbf.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the standard variant
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text;
}

std::int32_t GuidHash(const std::string& guid) {
  std::uint32_t hash = 2166136261u;  // FNV-1a: stable across runs and machines, unlike std::hash.
  // Without the cast, bytes above 127 would hash differently where char is signed.
  for (char c : guid)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<std::int32_t>(hash);
}

}  // namespace engine
