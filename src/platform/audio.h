#pragma once
#include <cstdint>
#include <string>

namespace platform {

// A loaded effect; 0 is none.
using ClipId = std::uint32_t;

// Music and effects. One tune plays at a time: a new one starts at once while the one it replaces (or one
// stopped) fades out within a few tens of milliseconds. Effects play on numbered channels, and a new effect
// on a busy channel replaces the one before, which fades out within a few milliseconds.
class Audio {
 public:
  virtual ~Audio() = default;
  // Loads a short effect whole, decoding it in the background; 0 when the file is missing. One that cannot
  // be decoded plays nothing.
  virtual ClipId LoadEffect(const std::string& path) = 0;
  virtual void PlayEffect(int channel, ClipId clip, float volume) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual bool IsChannelPlaying(int channel) const = 0;
  // Streams a music file, looping when asked; false when it cannot be opened.
  virtual bool PlayMusic(const std::string& path, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Holds or lets go every sound at once, for an application pause.
  virtual void SetPaused(bool paused) = 0;
  // What is playing on a channel now, for tests; "" when silent. Music counts as channel -1.
  virtual std::string PlayingOn(int channel) const = 0;
  // What a listener hears on a channel now, for tests: what plays there at a volume above 0; "" otherwise,
  // so a switched-off sound that still runs (the music under a muted switch) counts as unheard.
  virtual std::string HeardOn(int channel) const = 0;
};

}  // namespace platform
