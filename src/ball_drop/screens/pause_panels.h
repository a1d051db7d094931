#pragma once
#include "ball_drop/screens/base_panel.h"

namespace hub_services {
class SoundSwitches;
}

namespace ball_drop {

// The pause screen: resume, restart, end, settings, how to play, and the sound and vibration switches.
class PausePanel : public BasePanel {
 public:
  engine::Ref<engine::Object> PausedPanel;  // what the end button hides: the whole game
  engine::Ref<hub_services::SoundSwitches> switches;

  void OnResume();
  void OnRestart();
  void endgamePause();
  void OnSetting();
  void OnHowToPlay();
  void OnShare();
  void OnRank() {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_backHandle = 0;
};

// Offered when a game left midway has been rebuilt: play it on, or start afresh.
class ResumePanel : public BasePanel {
 public:
  void OnResume();
  void OnRestart();
  void OnSetting();
  void OnHowToPlay();
  void OnRank();

  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_backHandle = 0;
};

}  // namespace ball_drop
