#pragma once
#include <string_view>

namespace engine {

// The length in seconds of an Ogg Vorbis file's bytes: the samples of its last page over the rate its
// identification header gives; 0 when the bytes are no such stream.
float OggVorbisSeconds(std::string_view bytes);

}  // namespace engine
