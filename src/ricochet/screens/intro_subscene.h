#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/ui_layer.h"
#include "ricochet/data/hearing.h"
#include "ricochet/screens/subscene.h"

namespace engine {
class Text;
}

namespace Ricochet {

class SpaceShip;

// "intro": asks for the terms' consent, signs in when the option is on and loads the player record, then
// goes on to the lobby, or straight into stage 1 for a player who has never played a stage.
class IntroSubscene : public Subscene {
 public:
  engine::Ref<engine::Object> m_shipAnchor;

  void OnActive(QIB::UI::ArgumentList arguments) override;
  void OnInactive() override;
  void OnEndSequenceProcessor() override;
  bool IsLoaded() const { return m_loaded; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStart();
  engine::Routine GameStart();
  engine::Routine PresentShip();
  // A player who has never played a stage goes straight into stage 1.
  void StartFirstPlay();
  bool m_loaded = false;
  bool m_starting = false;
  Hearing m_hearing;
  engine::Ref<SpaceShip> m_spaceShip;
};

// The intro's screen: the title, a start text and a settings button; opening it starts the game at once.
class UIIntro : public QIB::UI::UILayer {
 public:
  engine::Ref<engine::Object> m_startButton;
  engine::Ref<engine::Object> m_startText;

  // The start request; a second one in the same opening does nothing.
  void OnStartRequest();
  // Opens the settings.
  virtual void OnSetting();
  virtual void OnReadyToStart();
  bool IsStartedGame() const { return m_isStarted; }

 protected:
  void OnCreate() override;
  void OnOpen() override;

 private:
  bool m_isStarted = false;
};

}  // namespace Ricochet
