/*
 * Checks the Base64, DES and MD5 helpers against published vectors, then against input they must
 * refuse. Bytes and Block turn text and 64-bit numbers into the containers the helpers take. The
 * decoders return an optional, so a refusal differs from an empty result, and several checks
 * depend on that difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/base64.h"
#include "engine/support/des.h"
#include "engine/support/md5.h"

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

// Puts the highest byte first, as DES vectors are written: 0x0123456789ABCDEF gives 0x01 in
// block[0], from a shift of 56, and 0xEF in block[7], from a shift of 0.
std::array<std::uint8_t, 8> Block(std::uint64_t value) {
  std::array<std::uint8_t, 8> block{};
  for (size_t i = 0; i < 8; ++i)
    block[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
  return block;
}

TEST(Base64, MatchesThePublishedVectorsBothWays) {
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : vectors) {
    EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
  }
  // Covers every byte value. As 256 is 85 groups of three and one byte over, the text also ends in
  // two padding signs.
  std::vector<std::uint8_t> all(256);
  for (size_t i = 0; i < all.size(); ++i)
    all[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, RefusesAnythingButStrictText) {
  // "Zh==" has the right shape but is refused for its spare bits: h is 33, or 100001, and one byte
  // of output uses only the first two of those bits, so the last four must be zero. "Zm9=" fails
  // likewise, as 9 is 61, or 111101, and its last two bits must be zero.
  for (const char* bad : {"Zg=", "Zg", "Z===", "====", "Zg==Zg==", "Zm9v\n", "Zm 9v", "Zm9-", "Zh==", "Zm9=", "=Zm9",
                          "Zm=v", "Zm9v===="}) {
    EXPECT_FALSE(Base64Decode(bad)) << bad;
  }
}

TEST(Des, MatchesThePublishedBlockVectors) {
  struct Vector {
    std::uint64_t key, plain, cipher;
  };
  const Vector vectors[] = {
      {0x133457799BBCDFF1, 0x0123456789ABCDEF, 0x85E813540F0AB405},
      {0x0E329232EA6D0D73, 0x8787878787878787, 0x0000000000000000},
      {0x0101010101010101, 0x8000000000000000, 0x95F8A5E5DD31D900},
      {0x8001010101010101, 0x0000000000000000, 0x95A8D72813DAA94D},
  };
  for (const auto& v : vectors) {
    EXPECT_EQ(DesEncryptBlock(Block(v.key), Block(v.plain)), Block(v.cipher));
    // Decryption starts from the published cipher text and not from the result above, so a mistake
    // shared by both directions cannot cancel out.
    EXPECT_EQ(DesDecryptBlock(Block(v.key), Block(v.cipher)), Block(v.plain));
  }
}

TEST(Des, EcbPadsEveryLengthAndChecksThePaddingBack) {
  DesKey key = Block(0x6162633132336465);
  // Lengths 0 to 17 cover no data, part blocks, and one and two whole blocks. Seven bytes give 8
  // of cipher text, while eight give 16.
  for (size_t length = 0; length <= 17; ++length) {
    std::vector<std::uint8_t> plain(length, 'x');
    auto cipher = DesEcbEncrypt(key, plain);
    EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << "a whole block of padding after a whole block";
    EXPECT_EQ(DesEcbDecrypt(key, cipher), plain);
  }
  // ECB enciphers equal blocks alike, the plain block first.
  auto two = DesEcbEncrypt(key, Bytes("12345678"
                                      "12345678"));
  // The cipher text is 24 bytes long here, with the padding block last, so only its first two
  // blocks are compared.
  EXPECT_TRUE(std::equal(two.begin(), two.begin() + 8, two.begin() + 8));
  // Enciphers a single block as it stands. DesEcbEncrypt would add valid padding of its own, and
  // the bad endings below could not be made with it.
  auto lastBlock = [&](std::array<std::uint8_t, 8> plain) {
    auto block = DesEncryptBlock(key, plain);
    return std::vector<std::uint8_t>(block.begin(), block.end());
  };
  EXPECT_FALSE(DesEcbDecrypt(key, lastBlock({1, 2, 3, 4, 5, 6, 7, 0}))) << "zero is no padding";
  EXPECT_FALSE(DesEcbDecrypt(key, lastBlock({1, 2, 3, 4, 5, 6, 7, 9}))) << "more than a block";
  // The last byte, 3, calls for three bytes of 3, but the block ends in 6, 2, 3.
  EXPECT_FALSE(DesEcbDecrypt(key, lastBlock({1, 2, 3, 4, 5, 6, 2, 3}))) << "uneven padding bytes";
  // A block of nothing but padding is valid and yields an empty vector, whereas empty cipher text
  // is refused because even empty data enciphers to one block.
  EXPECT_EQ(DesEcbDecrypt(key, lastBlock({8, 8, 8, 8, 8, 8, 8, 8})), std::vector<std::uint8_t>{});
  EXPECT_FALSE(DesEcbDecrypt(key, {}));
  EXPECT_FALSE(DesEcbDecrypt(key, std::vector<std::uint8_t>(12, 1))) << "not whole blocks";
}

TEST(Md5, MatchesThePublishedVectors) {
  // Digests are compared as lower-case hex. The last text has 80 characters, more than MD5's
  // 64-byte block, so it alone tests carrying the state from one block to the next.
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (auto [text, digest] : vectors)
    EXPECT_EQ(Md5Hex(text), digest) << text;
}

}  // namespace
}  // namespace engine
