#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace hub_services {
class SoundSwitches;
}

namespace home {

// The settings panel: the music, sound and vibration switches, the snake colour carousel, and share and
// rate. Achievement is the handler an achievements button would take; it only clicks, so no button takes it.
class SettingManager : public engine::Component {
 public:
  engine::Ref<hub_services::SoundSwitches> switches;  // flip, store and show each switch
  engine::Ref<engine::Button> musicbtn, sfxbtn;
  // The faces shown as the panel opens, by the stored switches.
  engine::Ref<engine::Image> imageChnageMusic, imageChnageSound, vibrationImage;
  std::string musicOn = "common/On", MusicOff = "common/Off";
  std::string SoundOn = "common/SFXOn", SoundOff = "common/SFXOff";
  std::string vibrationOnn = "common/icon_vibration", vibrationOff = "common/icon_vibration_off";
  engine::Ref<engine::Object> selectedsnakePanel;  // the strip of seven pictures, moved sideways
  engine::Ref<engine::Button> NextBtn, BackBtn;
  int selectedsnake = 0;   // 0 to 6
  int imgSetSize = 150;    // interface units a picture
  float slideSpeed = 500;  // interface units a physics step's length: moved that far times the step, each frame
  bool isMoving = false, isMovingBack = false;

  void SetMusic();
  void SetSfx();
  void VibrationChange();
  void Next();
  void Prev();
  void Share();
  void Rate();
  void Achievement();
  void Back();
  // Shows the stored choice and switches, as the panel opens.
  void DefaultSnakeSelection();
  void SetSnakePosition();

  void OnEnable() override;
  void OnUpdate() override { SetSnakePosition(); }

 private:
  void ShowSwitches();
  float StripX() const;
  void SetStripX(float x);
};

// The settings panel under canvas, hidden, named "Setting".
engine::Object& BuildSettingPanel(engine::Object& canvas);

}  // namespace home
