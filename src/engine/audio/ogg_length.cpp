#include "engine/audio/ogg_length.h"

#include <cstdint>

namespace engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes, size_t at, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

}  // namespace

float OggVorbisSeconds(std::string_view bytes) {
  // The identification packet: type 1, "vorbis", a version of 4 bytes, the channels, then the rate.
  constexpr std::string_view kIdentification("\x01vorbis", 7);
  size_t id = bytes.find(kIdentification);
  if (id == std::string_view::npos || id + 16 > bytes.size()) return 0;
  std::uint64_t rate = LittleEndian(bytes, id + 12, 4);
  // A page's granule position, 6 bytes into its header, counts the samples decoded by its end.
  size_t page = bytes.rfind("OggS");
  if (rate == 0 || page == std::string_view::npos || page + 14 > bytes.size()) return 0;
  auto samples = static_cast<std::int64_t>(LittleEndian(bytes, page + 6, 8));
  if (samples <= 0) return 0;
  return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace engine
