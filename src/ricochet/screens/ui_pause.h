#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace hub_services {
class SoundSwitches;
}

namespace Ricochet {

// "Pause": holds the game clock, silences the music, and offers resume, retry, home and the sound switches.
// Closing, however it happens, restores the clock it found and broadcasts Resume once.
class UIPause : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Button> m_retryButton;
  engine::Ref<hub_services::SoundSwitches> m_switches;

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

// "StartPlay": a banner that plays its animation once and closes itself.
class UIStartPlay : public QIB::UI::UILayer {
 public:
  float m_showSeconds = 1.2f;  // real seconds the banner stays

 protected:
  void OnOpen() override;

 private:
  engine::Routine CloseLater();
};

// "Warning": a banner like the start banner, that closes itself once however often its time comes up.
class UIWarning : public QIB::UI::UILayer {
 public:
  float m_showSeconds = 1.2f;  // real seconds the banner stays
  bool m_isClosing = false;

 protected:
  void OnOpen() override;

 private:
  engine::Routine CloseLater();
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
