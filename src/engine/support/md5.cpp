/*
 * Hashes bytes with Nettle's MD5 in a single update and spells the digest as text.
 */
#include "engine/support/md5.h"

#include <nettle/md5.h>

namespace engine {

std::array<std::uint8_t, 16> Md5(std::span<const std::uint8_t> bytes) {
  md5_ctx context{};
  md5_init(&context);
  md5_update(&context, bytes.size(), bytes.data());
  std::array<std::uint8_t, 16> digest{};
  md5_digest(&context, digest.size(), digest.data());
  return digest;
}

std::string Md5Hex(std::string_view text) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto digest = Md5({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  std::string hex;
  hex.reserve(32);
  for (std::uint8_t byte : digest) {
    // The high four bits go first and zeros are kept, so byte 0x0a gives "0a" and 16 bytes always
    // make 32 digits.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

}  // namespace engine
