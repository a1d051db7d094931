/*
 * Encrypts and decrypts bytes with DES through Nettle, either as a padded message of any length or
 * as one bare block. Each call expands the key into a fresh context, so no state is shared between
 * calls.
 */
#include "engine/support/des.h"

#include <nettle/des.h>

namespace engine {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

des_ctx Schedule(const DesKey& key) {
  des_ctx context{};
  // Weak keys are reported but still usable; the stored form has no say in which key is chosen.
  des_set_key(&context, key.data());
  return context;
}

}  // namespace

std::vector<std::uint8_t> DesEcbEncrypt(const DesKey& key, std::span<const std::uint8_t> plain) {
  // The pad is 1 to 8 bytes, each holding the pad's length: 5 bytes gain three of value 3, and 8
  // bytes gain a whole block of value 8. The reverse can therefore always read the length from the
  // last byte.
  size_t pad = kBlock - plain.size() % kBlock;
  std::vector<std::uint8_t> buffer(plain.begin(), plain.end());
  buffer.insert(buffer.end(), pad, static_cast<std::uint8_t>(pad));
  des_ctx context = Schedule(key);
  des_encrypt(&context, buffer.size(), buffer.data(), buffer.data());  // ECB: each block on its own.
  return buffer;
}

std::optional<std::vector<std::uint8_t>> DesEcbDecrypt(const DesKey& key, std::span<const std::uint8_t> cipher) {
  // Besides being no valid message, an empty input would leave buffer.back() below without a byte
  // to read.
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  std::vector<std::uint8_t> buffer(cipher.size());
  des_ctx context = Schedule(key);
  des_decrypt(&context, cipher.size(), buffer.data(), cipher.data());
  std::uint8_t pad = buffer.back();
  // With pad at most one block and the buffer at least one, the subtraction below cannot wrap.
  if (pad == 0 || pad > kBlock) return std::nullopt;
  for (size_t i = buffer.size() - pad; i < buffer.size(); ++i) {
    if (buffer[i] != pad) return std::nullopt;
  }
  buffer.resize(buffer.size() - pad);
  return buffer;
}

std::array<std::uint8_t, 8> DesEncryptBlock(const DesKey& key, const std::array<std::uint8_t, 8>& block) {
  std::array<std::uint8_t, 8> out{};
  des_ctx context = Schedule(key);
  des_encrypt(&context, kBlock, out.data(), block.data());
  return out;
}

std::array<std::uint8_t, 8> DesDecryptBlock(const DesKey& key, const std::array<std::uint8_t, 8>& block) {
  std::array<std::uint8_t, 8> out{};
  des_ctx context = Schedule(key);
  des_decrypt(&context, kBlock, out.data(), block.data());
  return out;
}

}  // namespace engine
