#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Engine;
class Image;
class Object;
}  // namespace engine

namespace hub_services {

// Whether the games vibrate on hits: the plain entry "Vibrate" holding 1; missing counts as 1.
bool VibrationOn(engine::Engine& engine);
// A 50 ms vibration when the player allows it.
void VibrateOnHit(engine::Engine& engine);

// The music, sound and vibration switches of a panel: each flips its stored switch, applies it to the
// sound service at once and shows its face. Faces come from the sprites "On"/"Off", "SFXOn"/"SFXOff" and
// the vibration icons.
class SoundSwitches : public engine::Component {
 public:
  engine::Ref<engine::Image> musicFace;
  engine::Ref<engine::Image> sfxFace;
  engine::Ref<engine::Image> vibrationFace;
  engine::Ref<engine::Button> musicButton, sfxButton;
  // The pause panel's switches do nothing while there is no sound service; the settings' still store.
  bool needsSoundService = true;

  // Shows the stored switches.
  void Refresh();
  // Each plays the click first, then flips, stores and shows its switch.
  void SetMusic();
  void SetSfx();
  void VibrationChange();

  void OnCreate() override { Refresh(); }

 private:
  void ShowMusic(bool on);
  void ShowSfx(bool on);
  void ShowVibration(bool on);
};

struct SoundSwitchesSpec {
  bool captions = false;  // each switch's name in small type beneath it, for a panel with room below the row
};

// Three round switches side by side under parent, named "Music", "Sound" and "Vibration".
SoundSwitches& BuildSoundSwitches(engine::Object& parent, const SoundSwitchesSpec& spec = {});

}  // namespace hub_services
