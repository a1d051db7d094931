#include "engine/audio/ogg_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

// An Ogg page header with its granule position; the rest of the header is not read.
std::string Page(std::int64_t granule) {
  std::string page = "OggS";
  page += std::string("\0\0", 2);
  for (int i = 0; i < 8; ++i)
    page += static_cast<char>((static_cast<std::uint64_t>(granule) >> (8 * i)) & 0xFF);
  page += std::string(13, '\0');
  return page;
}

// The identification packet at the given rate, two channels.
std::string Identification(std::uint32_t rate) {
  std::string packet("\x01vorbis", 7);
  packet += std::string(4, '\0');
  packet += '\x02';
  for (int i = 0; i < 4; ++i)
    packet += static_cast<char>((rate >> (8 * i)) & 0xFF);
  packet += std::string(8, '\0');
  return packet;
}

TEST(OggLength, TheLastPageOverTheRate) {
  struct Case {
    const char* what;
    std::string bytes;
    float seconds;
  };
  const Case cases[] = {
      {"1.5 s at 22050", Page(0) + Identification(22050) + Page(11025) + Page(33075), 1.5f},
      {"a quarter second at 44100", Page(0) + Identification(44100) + Page(11025), 0.25f},
      {"no identification", Page(0) + Page(33075), 0},
      {"a rate of 0", Page(0) + Identification(0) + Page(33075), 0},
      {"a header cut short", Page(0) + Identification(44100).substr(0, 12), 0},
      {"no pages", "", 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(OggVorbisSeconds(c.bytes), c.seconds) << c.what;
}

}  // namespace
}  // namespace engine
