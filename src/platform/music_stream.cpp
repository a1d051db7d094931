#include "platform/backend/music_stream.h"

#include <SDL2/SDL.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace platform {

namespace {

constexpr double kFadeSeconds = 0.03;
constexpr int kReadFrames = 1024;

}  // namespace

// One file, decoded as the device asks for it and turned into the device's rate and layout, with a gain
// that glides towards its target.
class Tune {
 public:
  ~Tune() {
    if (m_convert) SDL_FreeAudioStream(m_convert);
    if (m_file) sf_close(m_file);
  }
  Tune(const Tune&) = delete;
  Tune& operator=(const Tune&) = delete;

  static std::unique_ptr<Tune> Open(const std::string& path, bool loop, DeviceFormat device, std::string& error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
      error = sf_strerror(nullptr);
      return nullptr;
    }
    std::unique_ptr<Tune> tune(new Tune(file, info, loop));
    tune->m_convert = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(info.channels), info.samplerate, AUDIO_F32SYS,
                                         static_cast<Uint8>(device.channels), device.rate);
    if (!tune->m_convert) {
      error = SDL_GetError();
      return nullptr;
    }
    return tune;
  }

  // Moves the gain to target over frames frames of the device.
  void GlideTo(float target, int frames) {
    m_target = target;
    m_step = std::abs(target - m_gain) / static_cast<float>(std::max(frames, 1));
  }
  bool Silent() const { return m_gain <= 0 && m_target <= 0; }
  bool Ended() const { return m_ended; }

  // Adds up to frames frames of the tune, at its gain, into mix (device layout); the tune ends early when
  // its file does and it does not loop.
  void AddInto(float* mix, int frames, int deviceChannels) {
    auto channels = static_cast<size_t>(deviceChannels);
    m_out.resize(static_cast<size_t>(frames) * channels);
    auto got = static_cast<size_t>(Pull(m_out.data(), static_cast<int>(m_out.size())));
    for (size_t frame = 0; frame + channels <= got; frame += channels) {
      if (m_gain < m_target) m_gain = std::min(m_target, m_gain + m_step);
      if (m_gain > m_target) m_gain = std::max(m_target, m_gain - m_step);
      for (size_t side = 0; side < channels; ++side)
        mix[frame + side] += m_out[frame + side] * m_gain;
    }
  }

 private:
  Tune(SNDFILE* file, const SF_INFO& info, bool loop) : m_file(file), m_channels(info.channels), m_loop(loop) {}

  // Converted samples, as many as wanted unless the tune ended.
  int Pull(float* out, int wanted) {
    int got = 0;
    while (got < wanted) {
      int ready = SDL_AudioStreamGet(m_convert, out + got, (wanted - got) * static_cast<int>(sizeof(float)));
      if (ready > 0) {
        got += ready / static_cast<int>(sizeof(float));
        continue;
      }
      if (m_ended || !Decode()) break;
    }
    return got;
  }
  // Feeds the converter one more piece of the file; false once nothing more will come.
  bool Decode() {
    m_read.resize(static_cast<size_t>(kReadFrames) * static_cast<size_t>(m_channels));
    sf_count_t frames = sf_readf_float(m_file, m_read.data(), kReadFrames);
    if (frames > 0) {
      m_emptyLoops = 0;
      SDL_AudioStreamPut(m_convert, m_read.data(),
                         static_cast<int>(frames * m_channels) * static_cast<int>(sizeof(float)));
      return true;
    }
    // At the end: a loop starts again (unless the file holds nothing), else what is left is let through.
    if (m_loop && m_emptyLoops++ == 0 && sf_seek(m_file, 0, SEEK_SET) == 0) return true;
    SDL_AudioStreamFlush(m_convert);
    m_ended = SDL_AudioStreamAvailable(m_convert) == 0;
    return !m_ended;
  }

  SNDFILE* m_file;
  SDL_AudioStream* m_convert = nullptr;
  int m_channels;
  bool m_loop;
  bool m_ended = false;
  int m_emptyLoops = 0;
  float m_gain = 0;
  float m_target = 0;
  float m_step = 0;
  std::vector<float> m_read;
  std::vector<float> m_out;
};

MusicStream::MusicStream(DeviceFormat format)
    : m_format(format), m_fadeFrames(static_cast<int>(std::lround(kFadeSeconds * format.rate))) {}

MusicStream::~MusicStream() = default;

bool MusicStream::Play(const std::string& path, bool loop, float gain, std::string& error) {
  FreeFinished();
  std::unique_ptr<Tune> tune = Tune::Open(path, loop, m_format, error);  // the file is opened off the lock
  if (tune) tune->GlideTo(gain, 0);                                      // the new tune starts whole, at once
  std::lock_guard lock(m_mutex);
  if (m_current) Retire(std::move(m_current));
  m_current = std::move(tune);
  return m_current != nullptr;
}

void MusicStream::Stop() {
  FreeFinished();
  std::lock_guard lock(m_mutex);
  if (m_current) Retire(std::move(m_current));
}

void MusicStream::SetGain(float gain) {
  std::lock_guard lock(m_mutex);
  if (m_current) m_current->GlideTo(gain, m_fadeFrames);
}

void MusicStream::SetPaused(bool paused) {
  std::lock_guard lock(m_mutex);
  m_paused = paused;
}

bool MusicStream::IsPlaying() const {
  std::lock_guard lock(m_mutex);
  return m_current && !m_current->Ended();
}

void MusicStream::Retire(std::unique_ptr<Tune> tune) {
  tune->GlideTo(0, m_fadeFrames);
  m_fading.push_back(std::move(tune));
}

void MusicStream::FreeFinished() {
  std::vector<std::unique_ptr<Tune>> finished;
  {
    std::lock_guard lock(m_mutex);
    finished.swap(m_finished);
  }
}

void MusicStream::MixInto(std::int16_t* samples, int count) {
  std::lock_guard lock(m_mutex);
  if (m_paused || (!m_current && m_fading.empty()) || count <= 0) return;
  int frames = count / m_format.channels;
  m_mix.assign(static_cast<size_t>(count), 0.0f);
  if (m_current) m_current->AddInto(m_mix.data(), frames, m_format.channels);
  for (auto& tune : m_fading)
    tune->AddInto(m_mix.data(), frames, m_format.channels);
  // A faded or ended tune leaves the mix; it is freed on the game thread.
  auto gone = std::stable_partition(m_fading.begin(), m_fading.end(), [](const std::unique_ptr<Tune>& tune) {
    return !tune->Silent() && !tune->Ended();
  });
  std::move(gone, m_fading.end(), std::back_inserter(m_finished));
  m_fading.erase(gone, m_fading.end());
  for (size_t i = 0; i < m_mix.size(); ++i) {
    float sum = static_cast<float>(samples[i]) + m_mix[i] * 32767.0f;
    samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(sum, -32768.0f, 32767.0f)));
  }
}

}  // namespace platform
