#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A DES key: eight bytes, whose parity bits the cipher ignores.
using DesKey = std::array<std::uint8_t, 8>;

// DES in ECB mode over the bytes padded to whole blocks with PKCS#7 (always at least one byte of padding).
std::vector<std::uint8_t> DesEcbEncrypt(const DesKey& key, std::span<const std::uint8_t> plain);

// The reverse; nothing when the length is not a whole, non-zero number of blocks or the padding is wrong.
std::optional<std::vector<std::uint8_t>> DesEcbDecrypt(const DesKey& key, std::span<const std::uint8_t> cipher);

// One block each way, with no padding, for checks against published vectors.
std::array<std::uint8_t, 8> DesEncryptBlock(const DesKey& key, const std::array<std::uint8_t, 8>& block);
std::array<std::uint8_t, 8> DesDecryptBlock(const DesKey& key, const std::array<std::uint8_t, 8>& block);

}  // namespace engine
