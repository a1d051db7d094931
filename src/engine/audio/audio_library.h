#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/system.h"
#include "platform/audio.h"

namespace engine {

// A sound file: short effects are loaded whole; music (anything under music/) is streamed when played.
struct AudioClip {
  std::string path;  // under the asset folder, with its extension
  std::string name;  // file name without folder and extension
  platform::ClipId effect = 0;
  bool streamed = false;
  float seconds = 0;  // how long an effect plays; 0 for music, or when the file does not tell
};

// Loads clips by path ("sound/hub/coin", "music/home"); a clip stays valid for the engine's life.
class AudioLibrary : public System {
 public:
  explicit AudioLibrary(Engine& engine) : m_engine(engine) {}
  // Null, and a counted error, when the file is missing.
  const AudioClip* Get(std::string_view path);
  void OnPreload(Engine& engine, const std::string& path) override;
  // Gives out effect channels, one for each audio source that plays effects.
  int TakeChannel() { return m_nextChannel++ % kChannels; }
  static constexpr int kChannels = 32;

 private:
  const AudioClip* Load(const std::string& path, bool reportMissing);
  Engine& m_engine;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> m_clips;
  int m_nextChannel = 0;
};

}  // namespace engine
