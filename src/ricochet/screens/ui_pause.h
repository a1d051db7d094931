#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Animator;
class Button;
class Text;
class Toggle;
}  // namespace engine
namespace hub_services {
class SoundSwitches;
}

namespace Ricochet {

// "Pause": holds the game clock, silences the music, and offers resume, retry, home, how to play, the shared
// sound switches and the game's own options. Closing, however it happens, restores the clock it found and
// broadcasts Resume once.
class UIPause : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Button> m_retryButton;
  // The shared music, sound and vibration switches, as image buttons.
  engine::Ref<hub_services::SoundSwitches> m_switches;
  // The game's own music, sound and vibration options.
  engine::Ref<engine::Toggle> m_musicToggle, m_sfxToggle, m_vibrationToggle;

  void SetMusic();
  void SetSfx();
  void VibrationChange();
  // Each stores its option and tells the game that the options changed.
  void OnMusicToggle(bool on);
  void OnSfxToggle(bool on);
  void OnVibrationToggle(bool on);
  // Opens the guide over the pause.
  void OnHowToPlay();
  void OnResume() { Close(); }
  void OnHome();
  void OnRetry();
  float StoredTimeScale() const { return m_timeScale; }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  float m_timeScale = 1;
  bool m_holding = false;
};

// "StartPlay": a banner that plays its animation once and closes itself on the first frame after it ends.
class UIStartPlay : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Animator> m_animation;

  void OnUpdate() override;

 protected:
  void OnOpen() override;
  bool m_closed = false;
};

// "Warning": a banner like the start banner, that closes itself once however often its end comes up.
class UIWarning : public UIStartPlay {
 public:
  bool m_isClosing = false;

  void OnUpdate() override;

 protected:
  void OnOpen() override;
};

// "ActivateSkill": the ship's skill name in the ship's colour, for a moment; it takes no pointer.
class UIActivateSkill : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Text> m_nameText;
  float m_showSeconds = 1.2f;  // real seconds

 protected:
  void OnOpen() override;

 private:
  engine::Routine CloseLater();
};

}  // namespace Ricochet
