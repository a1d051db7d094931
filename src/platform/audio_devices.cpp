#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/audio_devices.h"
#include "platform/backend/lazy_thread.h"
#include "platform/backend/music_stream.h"
#include "platform/log.h"

namespace platform {
namespace {

constexpr int kChannels = 32;

// An effect cut off mid-wave jumps to silence in one sample, which sounds as a click. So each channel
// plays on a pair of mixer channels: a new effect starts on the idle one while the one it replaces (or
// one stopped) fades out over a few milliseconds, too short to be heard as a fade.
constexpr int kMixerChannels = 2 * kChannels;
constexpr int kFadeFrames = 256;   // about 6 ms at 44.1 kHz
constexpr int kFadeExpiryMs = 60;  // the faded channel is let go once the device has surely played the fade

// The fade of one mixer channel. The game thread starts it; the audio thread applies it.
struct Fade {
  std::atomic<bool> fading{false};
  int framesLeft = kFadeFrames;  // the audio thread's alone while fading
  int deviceChannels = 2;
};

// Ramps a 16-bit stream down to silence once its fade has begun.
void ApplyFade(int /*channel*/, void* stream, int bytes, void* data) {
  auto& fade = *static_cast<Fade*>(data);
  if (!fade.fading.load(std::memory_order_acquire)) return;
  auto* samples = static_cast<std::int16_t*>(stream);
  int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / fade.deviceChannels;
  for (int frame = 0; frame < frames; ++frame) {
    float gain = static_cast<float>(fade.framesLeft) / kFadeFrames;
    if (fade.framesLeft > 0) --fade.framesLeft;
    for (int side = 0; side < fade.deviceChannels; ++side) {
      std::int16_t& sample = samples[frame * fade.deviceChannels + side];
      sample = static_cast<std::int16_t>(std::lround(sample * gain));
    }
  }
}

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Tunes and effects are each made at full loudness, and the mixer adds them and clamps the sum. Music
// at full volume left the effects only 2 dB above it and clipped up to 2% of the moments an effect
// could start; 8 dB lower, effects stand about 10 dB clear and the sum all but never clips
// (tools/sound/check_mix measures both and uses this same figure).
constexpr float kMusicBus = 0.4f;

float MusicGain(float volume) {
  return std::clamp(volume, 0.0f, 1.0f) * kMusicBus;
}

// The mixer adds the music first, into a silent block, then the effects over it.
void MixMusic(void* music, Uint8* stream, int bytes) {
  static_cast<MusicStream*>(music)->MixInto(reinterpret_cast<std::int16_t*>(stream),
                                            bytes / static_cast<int>(sizeof(std::int16_t)));
}

// What plays where, shared by both devices so tests read the same answers.
class PlayLog {
 public:
  void Start(int channel, const std::string& path, float volume) { m_playing[channel] = {path, volume}; }
  void Stop(int channel) { m_playing.erase(channel); }
  // A new volume for what plays on the channel now; nothing when it is silent.
  void SetVolume(int channel, float volume) {
    auto found = m_playing.find(channel);
    if (found != m_playing.end()) found->second.volume = volume;
  }
  std::string On(int channel) const {
    auto found = m_playing.find(channel);
    return found == m_playing.end() ? std::string{} : found->second.path;
  }
  bool Audible(int channel) const {
    auto found = m_playing.find(channel);
    return found != m_playing.end() && found->second.volume > 0;
  }

 private:
  struct Playing {
    std::string path;
    float volume = 1;
  };
  std::map<int, Playing> m_playing;
};

// Decodes effects one after another on a thread of its own, in the order they were asked for, so that a
// scene that names its sounds while it is built does not wait for them. An effect played before its turn is
// decoded at once.
class EffectDecoder {
 public:
  ~EffectDecoder() { FreeAll(); }

  void Add(const std::string& path) {
    std::lock_guard lock(m_worker.mutex);
    m_effects.push_back({path, nullptr, State::Waiting, {}});
    m_worker.Request([this] { Run(); });
  }
  // The decoded effect, or null when it cannot be read.
  Mix_Chunk* Get(size_t index) {
    std::unique_lock lock(m_worker.mutex);
    if (index >= m_effects.size()) return nullptr;
    if (m_effects[index].state == State::Waiting) {
      m_effects[index].state = State::Decoding;
      lock.unlock();
      Decode(index);
      lock.lock();
    }
    m_worker.wake.wait(lock, [&] { return m_effects[index].state == State::Done; });
    Effect& effect = m_effects[index];
    if (!effect.chunk && !effect.error.empty()) {
      LogWarning(effect.error);
      effect.error.clear();  // said once
    }
    return effect.chunk;
  }
  void FreeAll() {
    m_worker.Stop();
    for (Effect& effect : m_effects)
      if (effect.chunk) Mix_FreeChunk(effect.chunk);
    m_effects.clear();
  }

 private:
  enum class State { Waiting, Decoding, Done };
  struct Effect {
    std::string path;
    Mix_Chunk* chunk;
    State state;
    std::string error;  // why it could not be read, until said
  };

  void Run() {
    std::unique_lock lock(m_worker.mutex);
    while (!m_worker.stopping) {
      auto next = std::find_if(m_effects.begin(), m_effects.end(),
                               [](const Effect& effect) { return effect.state == State::Waiting; });
      if (next == m_effects.end()) {
        m_worker.wake.wait(lock);
        continue;
      }
      next->state = State::Decoding;
      auto index = static_cast<size_t>(next - m_effects.begin());
      lock.unlock();
      Decode(index);
      lock.lock();
    }
  }
  // Called without the lock, by whoever marked the effect as decoding; no one else touches that effect.
  void Decode(size_t index) {
    std::string path;
    {
      std::lock_guard lock(m_worker.mutex);
      path = m_effects[index].path;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    std::string error = chunk ? std::string{} : Mix_GetError();
    std::lock_guard lock(m_worker.mutex);
    m_effects[index].chunk = chunk;
    m_effects[index].state = State::Done;
    if (!chunk) m_effects[index].error = "cannot load sound " + path + ": " + error;
    m_worker.wake.notify_all();
  }

  std::deque<Effect> m_effects;
  LazyThread m_worker;  // last: its thread is joined before the effects go
};

class MixerAudio final : public Audio {
 public:
  MixerAudio() {
    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    m_canFade = format == AUDIO_S16SYS && deviceChannels > 0;
    for (Fade& fade : m_fades)
      fade.deviceChannels = std::max(deviceChannels, 1);
    if (m_canFade) {
      m_music = std::make_unique<MusicStream>(DeviceFormat{.rate = frequency, .channels = deviceChannels});
      Mix_HookMusic(MixMusic, m_music.get());
    } else {
      LogWarning("the sound device takes no 16-bit samples; playing no music");
    }
  }
  ~MixerAudio() override {
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);  // waits for a block being mixed, so the music can go
    m_music.reset();
    m_decoder.FreeAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  ClipId LoadEffect(const std::string& path) override {
    if (access(path.c_str(), R_OK) != 0) {
      LogWarning("cannot load sound " + path + ": no such file");
      return 0;
    }
    m_paths.push_back(path);
    m_decoder.Add(path);
    return static_cast<ClipId>(m_paths.size());
  }
  void PlayEffect(int channel, ClipId clip, float volume) override {
    if (clip == 0 || clip > m_paths.size() || channel < 0 || channel >= kChannels) return;
    Mix_Chunk* chunk = m_decoder.Get(clip - 1);
    if (!chunk) return;
    FadeOut(Front(channel));
    m_back[static_cast<size_t>(channel)] ^= 1;
    int mixer = Front(channel);
    Mix_HaltChannel(mixer);  // the fade of an effect from two plays ago, if it is still going
    Fade& fade = m_fades[static_cast<size_t>(mixer)];
    fade.fading = false;
    fade.framesLeft = kFadeFrames;
    Mix_Volume(mixer, MixVolume(volume));
    Mix_PlayChannel(mixer, chunk, 0);
    if (m_canFade) Mix_RegisterEffect(mixer, ApplyFade, nullptr, &fade);
    if (m_paused) Mix_Pause(mixer);  // started during a pause, it waits for the pause to end
    m_log.Start(channel, m_paths[clip - 1], volume);
  }
  void StopChannel(int channel) override {
    if (channel < 0 || channel >= kChannels) return;
    FadeOut(Front(channel));
    m_log.Stop(channel);
  }
  bool IsChannelPlaying(int channel) const override {
    if (channel < 0 || channel >= kChannels) return false;
    int mixer = Front(channel);
    return Mix_Playing(mixer) != 0 && !m_fades[static_cast<size_t>(mixer)].fading;
  }
  bool PlayMusic(const std::string& path, bool loop, float volume) override {
    std::string error = "no music on this device";
    if (!m_music || !m_music->Play(path, loop, MusicGain(volume), error)) {
      LogWarning("cannot load music " + path + ": " + error);
      m_log.Stop(-1);
      return false;
    }
    m_log.Start(-1, path, volume);
    return true;
  }
  void StopMusic() override {
    if (m_music) m_music->Stop();
    m_log.Stop(-1);
  }
  void SetMusicVolume(float volume) override {
    if (m_music) m_music->SetGain(MusicGain(volume));
    m_log.SetVolume(-1, volume);
  }
  bool IsMusicPlaying() const override { return m_music && m_music->IsPlaying(); }
  void SetPaused(bool paused) override {
    m_paused = paused;
    if (m_music) m_music->SetPaused(paused);
    if (paused) {
      Mix_Pause(-1);
    } else {
      Mix_Resume(-1);
    }
  }
  std::string PlayingOn(int channel) const override {
    if (channel == -1) return IsMusicPlaying() ? m_log.On(-1) : std::string{};
    return IsChannelPlaying(channel) ? m_log.On(channel) : std::string{};
  }
  std::string HeardOn(int channel) const override {
    return m_log.Audible(channel) ? PlayingOn(channel) : std::string{};
  }

 private:
  // The mixer channel that plays the channel's effect now.
  int Front(int channel) const { return 2 * channel + m_back[static_cast<size_t>(channel)]; }
  void FadeOut(int mixer) {
    if (!Mix_Playing(mixer)) return;
    if (!m_canFade) {
      Mix_HaltChannel(mixer);
      return;
    }
    m_fades[static_cast<size_t>(mixer)].fading.store(true, std::memory_order_release);
    Mix_ExpireChannel(mixer, kFadeExpiryMs);
  }

  std::vector<std::string> m_paths;
  EffectDecoder m_decoder;
  std::unique_ptr<MusicStream> m_music;
  PlayLog m_log;
  bool m_paused = false;
  bool m_canFade = false;
  std::array<int, kChannels> m_back{};  // which of its two mixer channels each channel plays on
  std::array<Fade, kMixerChannels> m_fades;
};

class SilentAudio final : public Audio {
 public:
  ClipId LoadEffect(const std::string& path) override {
    m_paths.push_back(path);
    return static_cast<ClipId>(m_paths.size());
  }
  void PlayEffect(int channel, ClipId clip, float volume) override {
    if (clip == 0 || clip > m_paths.size()) return;
    m_log.Start(channel, m_paths[clip - 1], volume);
  }
  void StopChannel(int channel) override { m_log.Stop(channel); }
  // Silent effects end at once: nothing is left sounding.
  bool IsChannelPlaying(int) const override { return false; }
  bool PlayMusic(const std::string& path, bool, float volume) override {
    m_log.Start(-1, path, volume);
    return true;
  }
  void StopMusic() override { m_log.Stop(-1); }
  void SetMusicVolume(float volume) override { m_log.SetVolume(-1, volume); }
  bool IsMusicPlaying() const override { return !m_log.On(-1).empty(); }
  void SetPaused(bool) override {}
  std::string PlayingOn(int channel) const override { return m_log.On(channel); }
  std::string HeardOn(int channel) const override { return m_log.Audible(channel) ? m_log.On(channel) : ""; }

 private:
  std::vector<std::string> m_paths;
  PlayLog m_log;
};

}  // namespace

// Whether a sound server or card may be there; asking SDL when there is none fills the console with noise.
bool MaySound() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return true;
  if (access("/dev/snd", F_OK) == 0) return true;
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  return SDL_getenv("PULSE_SERVER") || (runtime && access((std::string(runtime) + "/pulse/native").c_str(), F_OK) == 0);
}

std::unique_ptr<Audio> OpenMixerAudio() {
  if (!MaySound()) {
    LogInfo("no sound device; playing silently");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogInfo(std::string("no sound device: ") + Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kMixerChannels);
  return std::make_unique<MixerAudio>();
}

std::unique_ptr<Audio> MakeSilentAudio() {
  return std::make_unique<SilentAudio>();
}

}  // namespace platform
