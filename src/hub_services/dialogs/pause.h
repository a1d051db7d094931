#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

namespace hub_services {

class SoundSwitches;

// The shared pause panel: music, sound and vibration switches, resume, and home through an interstitial.
// While it is shown the music is silenced.
class Pause : public engine::Component {
 public:
  // The panel that started last, or null.
  static Pause* instance();
  // The shared paused flag that the snake games' timers and movement read.
  static bool pause_is_active;

  engine::Ref<SoundSwitches> switches;  // flip, store and show each switch
  engine::Ref<engine::Button> sfxbtn, musicbtn;
  engine::Ref<engine::Image> vibrationBtn;  // the vibration switch's face, shown as stored when the panel opens
  std::string vibrationOnn = "common/icon_vibration", vibrationOff = "common/icon_vibration_off";
  bool activable = true;            // true: hidden and shown again; false: destroyed when closed
  std::function<void()> onResumed;  // what the game does on resume, set by its scene

  // Shows the panel with its switches as stored.
  void Activate();
  // Resumes: hides or destroys the panel, then clicks, sets the time scale to 1 and tells the game.
  void Back();
  void SetMusic();
  void SetSfx();
  void VibrationChange();
  // Clicks, then after an interstitial sets the time scale to 1 and goes home.
  void Home();

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static engine::Ref<Pause>& Slot();
};

struct PausePanelSpec {
  bool activable = true;
  bool startShown = false;
};

// The pause panel under canvas, named "Pause", with its controls "Play" (resume) and "Home".
Pause& BuildPausePanel(engine::Object& canvas, const PausePanelSpec& spec);

}  // namespace hub_services
