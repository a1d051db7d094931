#pragma once
#include <memory>

#include "platform/audio.h"

namespace platform {

// Sound through SDL_mixer; null when no device can be opened.
std::unique_ptr<Audio> OpenMixerAudio();
// A device that plays nothing but remembers what would be playing, for a machine with no sound and for tests.
std::unique_ptr<Audio> MakeSilentAudio();

}  // namespace platform
