#pragma once
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
struct AudioClip;
class Canvas;
}  // namespace engine

namespace ball_drop {

class BasePanel;
class KeyBoardListener;

// The game's screen manager on its root object: it runs the one-time start-up, holds the screens, reseeds
// the random source every second and, while the game is shown, frames the world for the field.
class UIManager : public engine::Component {
 public:
  static UIManager* selfInstance();

  float gameAspect = 0.5625f;
  static constexpr float gameLimitWidth = 720;
  engine::Vec2 canvasSize{720, 1280};  // the reference resolution for this screen, wider than 720 on wide ones
  float canvasScale = 1;               // window pixels to a canvas unit
  engine::Ref<engine::Canvas> canvas;  // the game's screens
  engine::Ref<BasePanel> gamePanel, pausePanel, resumePanel, settingPanel, howToPlayPanel, skinsPanel, passPanel,
      historyPanel;
  engine::Ref<KeyBoardListener> kbl;
  engine::Ref<BasePanel> curMainPanel;
  engine::Ref<BasePanel> prePanel;
  float resetRandomTim = 0;
  const engine::AudioClip* BackgroundMussic = nullptr;
  // Told when the game is shown and when it has been left; the application sets them.
  std::function<void()> onShown;
  std::function<void()> onLeft;

  void restartScene();
  // Usable or not, with everything on the control dimmed when not.
  static void ButtonVisible(engine::Object& button, bool visible);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void FrameWorld();
  void FitCanvas();
  float m_cameraSize = 5;
  engine::Vec2 m_cameraAt;
  bool m_framed = false;
  bool m_hidBanner = false;  // the home screen's banner, hidden while the game is shown
};

// A shown screen's turn at the back key, through the live manager's listener: the handle to leave by, or 0
// (nothing joined) while there is no manager or listener.
int JoinBack(std::function<void()> handler);
void LeaveBack(int handle);

}  // namespace ball_drop
