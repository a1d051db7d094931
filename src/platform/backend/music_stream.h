#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The device's own form of sound: interleaved 16-bit samples at its rate and number of channels.
struct DeviceFormat {
  int rate = 44100;
  int channels = 2;
};

class Tune;

// The music of the mixer, streamed from files and added into the device's mix on the audio thread.
//
// A tune changed or stopped mid-wave would jump to silence (or to the next tune) in one sample, which
// sounds as a click. So a tune that is replaced or stopped fades out over a few tens of milliseconds while
// the next one starts at once, and a change of volume glides over the same time.
class MusicStream {
 public:
  explicit MusicStream(DeviceFormat format);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  // Starts the file now, fading out the tune before; false, with the reason, when it cannot be read, and
  // then the tune before fades out all the same.
  bool Play(const std::string& path, bool loop, float gain, std::string& error);
  void Stop();
  void SetGain(float gain);
  // Held tunes keep their place and add nothing.
  void SetPaused(bool paused);
  // True from Play until Stop, or until a tune that does not loop has ended; paused counts as playing.
  bool IsPlaying() const;

  // Called by the device for every block it plays: adds the tunes into the block's count samples.
  void MixInto(std::int16_t* samples, int count);

  // The fade's length, in frames of the device.
  int FadeFrames() const { return m_fadeFrames; }

 private:
  void Retire(std::unique_ptr<Tune> tune);  // with the lock held
  void FreeFinished();

  DeviceFormat m_format;
  int m_fadeFrames;
  mutable std::mutex m_mutex;  // the audio thread holds it while it mixes one block
  std::unique_ptr<Tune> m_current;
  std::vector<std::unique_ptr<Tune>> m_fading;
  std::vector<std::unique_ptr<Tune>> m_finished;  // freed by the game thread, off the audio thread
  bool m_paused = false;
  std::vector<float> m_mix;  // the audio thread's alone
};

}  // namespace platform
