// The real mixer on SDL's disk driver, which writes the mix to a file at the pace of a sound card.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/host.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

// A 16-bit stereo WAV file of a loud tone, or of silence.
void WriteTone(const std::string& path, double seconds, double loudness = 12000) {
  const int rate = 44100;
  auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + frames * 4), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
  out.write("data", 4), u32(frames * 4);
  for (std::uint32_t i = 0; i < frames; ++i) {
    auto sample = static_cast<std::int16_t>(loudness * std::sin(static_cast<double>(i) * 0.06));
    u16(static_cast<std::uint16_t>(sample)), u16(static_cast<std::uint16_t>(sample));
  }
}

class MixerOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_oldDriver = old;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", folder.File("mix.raw").c_str(), 1);
    host = MakeHeadlessHost({.size = {16, 16}, .audio = true});
  }
  void TearDown() override {
    host.reset();
    setenv("SDL_AUDIODRIVER", m_oldDriver.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");
  }
  // The loudest sample the device was given since the last call.
  int LoudestSinceLast() {
    std::ifstream in(folder.File("mix.raw"), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int loudest = 0;
    for (size_t i = m_read & ~size_t{1}; i + 1 < all.size(); i += 2) {
      auto sample =
          static_cast<std::int16_t>(static_cast<unsigned char>(all[i]) | (static_cast<unsigned char>(all[i + 1]) << 8));
      loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    m_read = all.size();
    return loudest;
  }
  // The largest step between two neighbouring samples of one side since the last call: a cut mid-wave
  // shows as a step far above any the tone makes.
  int LargestStepSinceLast() {
    std::ifstream in(folder.File("mix.raw"), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto sample = [&](size_t at) {
      return static_cast<std::int16_t>(static_cast<unsigned char>(all[at]) |
                                       (static_cast<unsigned char>(all[at + 1]) << 8));
    };
    int largest = 0;
    for (size_t i = (m_read & ~size_t{3}) + 4; i + 1 < all.size(); i += 2)
      largest = std::max(largest, std::abs(sample(i) - sample(i - 4)));
    m_read = all.size();
    return largest;
  }
  static void Wait(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

  TempFolder folder;
  std::unique_ptr<HeadlessHost> host;
  std::string m_oldDriver = "dummy";
  size_t m_read = 0;
};

TEST_F(MixerOnDisk, PlaysEffectsAndMusicAndHoldsThemInAPause) {
  std::string tone = folder.File("tone.wav");
  WriteTone(tone, 2.0);
  Audio& sound = host->Sound();
  EXPECT_EQ(sound.LoadEffect(folder.File("missing.wav")), 0u);
  // Effects decode in the background; one that is not a sound plays nothing, and the others still play.
  std::ofstream(folder.File("broken.ogg")) << "not a sound";
  ClipId broken = sound.LoadEffect(folder.File("broken.ogg"));
  ClipId clip = sound.LoadEffect(tone);
  ASSERT_NE(clip, 0u);
  sound.PlayEffect(3, broken, 1);
  EXPECT_FALSE(sound.IsChannelPlaying(3));

  sound.PlayEffect(1, clip, 1);
  EXPECT_TRUE(sound.IsChannelPlaying(1));
  EXPECT_EQ(sound.PlayingOn(1), tone);
  Wait(200);
  EXPECT_GT(LoudestSinceLast(), 4000);

  // Paused, nothing sounds, not even what starts during the pause.
  sound.SetPaused(true);
  Wait(150);
  LoudestSinceLast();
  sound.PlayEffect(2, clip, 1);
  EXPECT_TRUE(sound.PlayMusic(tone, true, 1));
  Wait(200);
  EXPECT_LT(LoudestSinceLast(), 10);
  sound.SetPaused(false);
  Wait(200);
  EXPECT_GT(LoudestSinceLast(), 4000);

  sound.StopChannel(1);
  sound.StopChannel(2);
  EXPECT_EQ(sound.PlayingOn(1), "");
  EXPECT_EQ(sound.PlayingOn(-1), tone);
  sound.SetMusicVolume(0);
  Wait(150);
  LoudestSinceLast();
  Wait(150);
  EXPECT_LT(LoudestSinceLast(), 10);
  sound.StopMusic();
  EXPECT_FALSE(sound.IsMusicPlaying());
  EXPECT_FALSE(sound.PlayMusic(folder.File("missing.ogg"), false, 1));
}

// The tone moves at most about 720 between samples; an effect cut off mid-wave steps up to 12000.
TEST_F(MixerOnDisk, AnEffectReplacedOrStoppedFadesOutInsteadOfClicking) {
  std::string tone = folder.File("tone.wav");
  WriteTone(tone, 2.0);
  Audio& sound = host->Sound();
  ClipId clip = sound.LoadEffect(tone);
  ASSERT_NE(clip, 0u);
  sound.PlayEffect(3, clip, 1);
  Wait(100);
  LargestStepSinceLast();
  // Several cuts, so that one at least falls far from where the wave crosses zero.
  for (int replay = 0; replay < 4; ++replay) {
    sound.PlayEffect(3, clip, 1);
    EXPECT_TRUE(sound.IsChannelPlaying(3));
    EXPECT_EQ(sound.PlayingOn(3), tone);
    Wait(90 + 17 * replay);
  }
  sound.StopChannel(3);
  EXPECT_FALSE(sound.IsChannelPlaying(3));
  EXPECT_EQ(sound.PlayingOn(3), "");
  Wait(150);
  EXPECT_LT(LargestStepSinceLast(), 1500);
  Wait(150);
  EXPECT_LT(LoudestSinceLast(), 10) << "the stopped effect is silent after its fade";
}

// Music at full volume moves at most about 290 between samples; a tune cut off mid-wave steps up to 4800.
// The caller is not held back by the fade, and the next tune sounds at once.
TEST_F(MixerOnDisk, AChangedOrStoppedTuneFadesOutWhileTheNextStartsAtOnce) {
  std::string tone = folder.File("tone.wav"), quiet = folder.File("quiet.wav");
  WriteTone(tone, 2.0);
  WriteTone(quiet, 2.0, 0);
  Audio& sound = host->Sound();
  auto change = [&](const std::string& path) {
    auto asked = std::chrono::steady_clock::now();
    EXPECT_TRUE(sound.PlayMusic(path, true, 1));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(20)) << "the caller waits";
    EXPECT_EQ(sound.PlayingOn(-1), path);
  };
  for (int cut = 0; cut < 4; ++cut) {  // cuts at several points of the wave, one far from a crossing
    change(tone);
    Wait(80);
    EXPECT_GT(LoudestSinceLast(), 4000) << "the tune sounds within a block of being asked";
    Wait(40 + 13 * cut);
    LargestStepSinceLast();
    change(quiet);
    Wait(150);
    EXPECT_LT(LargestStepSinceLast(), 1000) << "the tune it replaced ramps down to silence";
    Wait(100);
    EXPECT_LT(LoudestSinceLast(), 10);
  }
  change(tone);
  Wait(150);
  LargestStepSinceLast();
  sound.StopMusic();
  EXPECT_FALSE(sound.IsMusicPlaying());
  Wait(150);
  EXPECT_LT(LargestStepSinceLast(), 1000) << "a stopped tune ramps down too";
  Wait(100);
  EXPECT_LT(LoudestSinceLast(), 10);
}

// The shipped tunes are in a form the stream decodes, and each gives sound.
TEST_F(MixerOnDisk, EveryShippedTuneStreams) {
  const char* assets = std::getenv("PENTACADE_ASSETS");
  ASSERT_NE(assets, nullptr);
  Audio& sound = host->Sound();
  int tunes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "music")) {
    ++tunes;
    EXPECT_TRUE(sound.PlayMusic(entry.path().string(), true, 1)) << entry.path();
    Wait(100);
    LoudestSinceLast();  // past the fade of the tune before
    Wait(300);
    EXPECT_GT(LoudestSinceLast(), 100) << entry.path();
  }
  EXPECT_GT(tunes, 0);
}

}  // namespace
}  // namespace platform
