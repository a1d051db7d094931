#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
}

namespace ball_drop {

// A screen of the game: shown by activating its object, hidden by deactivating it. While it is busy (a
// switch or a popup under way) its button handlers return at once.
class BasePanel : public engine::Component {
 public:
  using Function = std::function<void()>;
  static constexpr int PANEL_IN = 0;
  static constexpr int PANEL_OUT = 1;
  static constexpr float outBtnWaitTime = 0.16f;

  bool isEnd = false;
  engine::Ref<engine::Animator> switchAnim;  // plays the in and out animations; a screen may have none
  engine::Ref<engine::Object> nextGO;
  std::string nextScene;
  Function nextFunction;

  // Switches to another screen, making this one the screen to come back to.
  void NextPanel(engine::Object& target);
  void NextScene(const std::string& scene);
  void NextFunction(Function action);
  // Chooses the in or out animation, when the screen has an animator.
  void PlaySwitchAnim(int value);
  // Puts every text under the screen in its localised wording.
  void LocalizationLabel();
  void PlayAudio() {}
  // Opens a popup over this screen: busy, and the popup's way back leads here.
  void OpenPopup(engine::Object& popup);

  // This screen is the current one again while it was still shown.
  virtual void OnBackPanel() { isEnd = false; }
  // The in-animation has ended: its animation calls it, or showing does for a screen without one.
  virtual void OnAfterAnimIn() {}

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class SwitchKind { Panel, Scene, Function };
  // Acts at once without an animator; otherwise after the button's pause and the out-animation.
  void Start(SwitchKind kind);
  engine::Routine Switch(SwitchKind kind);
  float OutLength() const;
  void Act(SwitchKind kind);
  void ActPanel(engine::Object* target);
  engine::RoutineId m_switches[3] = {};  // the running switch of each kind, or 0
};

// Plays the game's button effect.
void PlayBtn();

}  // namespace ball_drop
