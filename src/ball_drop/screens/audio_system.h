#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
struct AudioClip;
}

namespace ball_drop {

class sfxCtrl;

// The game's own effect switch and its effect requests: a request makes a one-shot effect object under
// "sfx" that plays its clip through the shared sound service and removes itself.
class AudioSystem : public engine::Component {
 public:
  static bool isSound;
  std::map<std::string, const engine::AudioClip*, std::less<>> allMusic;  // by clip name
  std::vector<engine::Ref<engine::Object>> sfxs;

  // The live one (on the object "sfx" of the home scene), or null.
  static AudioSystem* instance();
  // Reads the stored switch.
  static void Init();
  static void SwitchSound(bool open);
  static void PlayOneShotEffect(const std::string& sound);
  void RemoveEffect(engine::Object& object);
  static void PauseSound();
  static void ResumeSound();

  void OnCreate() override;
};

// A one-shot effect: plays its clip and, once the clip has played out, removes itself.
class sfxCtrl : public engine::Component {
 public:
  const engine::AudioClip* sfx = nullptr;
  float totalTime = 0;  // the clip's length, set when it starts
  float curTime = 0;
  bool isPause = false;
  engine::Ref<AudioSystem> owner;

  void PauseSfx() { isPause = true; }
  void ResumeSfx() { isPause = false; }
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace ball_drop
