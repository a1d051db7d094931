#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace hub_services {

// The one sound service: a looping music source, a one-shot effects source, and one named operation per
// sound that the games and panels ask for. It applies the record's music and sound switches to its sources.
class SoundManager : public engine::Component {
 public:
  // The live service, or null before it started or once its object is gone.
  static SoundManager* _inter();

  // Sources and clips, set by the builder; a clip left unset plays nothing.
  engine::Ref<engine::AudioSource> sfxsound;
  engine::Ref<engine::AudioSource> musicsound;
  const engine::AudioClip* Bg = nullptr;
  const engine::AudioClip* BtnSound = nullptr;
  const engine::AudioClip* food = nullptr;
  const engine::AudioClip* block = nullptr;
  const engine::AudioClip* diamond = nullptr;
  const engine::AudioClip* bombSound = nullptr;
  const engine::AudioClip* playSound = nullptr;
  const engine::AudioClip* speedPowerSound = nullptr;
  const engine::AudioClip* Spinweel = nullptr;
  const engine::AudioClip* Gameover = nullptr;
  const engine::AudioClip* bounceAudio = nullptr;
  const engine::AudioClip* brickHitAudio = nullptr;
  const engine::AudioClip* coinAudio = nullptr;
  const engine::AudioClip* laserAudio = nullptr;
  const engine::AudioClip* plusOneAudio = nullptr;
  const engine::AudioClip* ballsback = nullptr;

  // Clips loaded after start-up, one a frame, into their fields: the first screen need not wait for the
  // sounds of games not yet played. Until its clip has loaded, an operation plays nothing.
  struct DeferredClip {
    const engine::AudioClip** field;
    std::string path;
  };
  std::vector<DeferredClip> deferredClips;

  // Effects source: plays clip once, cutting the effect before.
  void Playsfx(const engine::AudioClip* clip);
  // Music source: plays clip from its start, looping.
  void Playmusic(const engine::AudioClip* clip);

  void ButtonClick() { Playsfx(BtnSound); }
  void Food() { Playsfx(food); }
  void PlayFoodAudio() { Playsfx(food); }
  void Block() { Playsfx(block); }
  void Diamond() { Playsfx(diamond); }
  void Bomb() { Playsfx(bombSound); }
  void gameover() { Playsfx(Gameover); }
  void spinwheel() { Playsfx(Spinweel); }
  // Stops the effects source: the wheel's whirr ends when it pays.
  void SpinStop();
  void PlayBounceAudio() { Playsfx(bounceAudio); }
  void PlayBrickHitAudio() { Playsfx(brickHitAudio); }
  void PlayCoinAudio() { Playsfx(coinAudio); }
  void PlayLaserAudio() { Playsfx(laserAudio); }
  void PlayPlusOneAudio() { Playsfx(plusOneAudio); }
  void Gameplay() { Playmusic(playSound); }
  void PlayBallsBg() { Playmusic(ballsback); }
  // The power-up's music while it runs; the game's normal music (not what played before) when it ends.
  void Speed(bool Play) { Playmusic(Play ? speedPowerSound : Bg); }
  void StopPlay();
  // Silences the music while a panel is up; it keeps playing.
  void soundOff();
  // Full volume again, restarting the current clip from its start.
  void soundOnn();
  void Homeplay() {}

  // The switches as the record holds them: muted when off.
  void SetMusicMuted(bool muted);
  void SetSfxMuted(bool muted);
  // A game's own music and sound options, under the shared switches for as long as owner lives: an option
  // that is off keeps its source silent though the shared switch is on, and one that is on leaves the
  // shared switch to decide. Once owner is gone the shared switches alone hold again.
  void SetGameSwitches(engine::Object& owner, bool musicOn, bool sfxOn);

  void OnStart() override;
  void OnUpdate() override;

 private:
  static engine::Ref<SoundManager>& Slot();
  engine::Routine LoadDeferredClips();
  void ApplyMutes();
  bool m_musicSwitchOff = false, m_sfxSwitchOff = false;
  engine::Ref<engine::Object> m_gameOwner;
  bool m_gameSwitchesHeld = false;
  bool m_gameMusicOn = true, m_gameSfxOn = true;
};

// The button click, from the live sound service; nothing before it has started.
void ClickSound();

// Silences the music while the object it sits on is shown.
class sciptforsound : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};
using offpanelcode = sciptforsound;

}  // namespace hub_services
