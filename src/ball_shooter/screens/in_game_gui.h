#pragma once
#include "ball_shooter/core/show_text.h"
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The head-up display: its pause and tutorial buttons, and the tutorial at every start of the scene.
class InGameGUI : public engine::Component, public SingleInstance<InGameGUI> {
 public:
  // Opens or closes the shared pause panel.
  void OnPauseButtonClick();
  void OnTutorialButtonClick();

  void OnCreate() override { Register(*this); }
  void OnStart() override;
};

// A label that shows one of the game's counters every frame, as a decimal number.
class CounterText : public engine::Component {
 public:
  ShowText show;
  void OnUpdate() override;

 protected:
  virtual int Value() const = 0;

 private:
  int m_shown = -1;
};

// The bricks broken in this game.
class ScoreText : public CounterText {
 protected:
  int Value() const override;
};

// The best score.
class HighScoreText : public CounterText {
 protected:
  int Value() const override;
};

// The coin balance, as the shared record holds it: a paid continue shows at once.
class CoinText : public CounterText {
 protected:
  int Value() const override;
};

}  // namespace ball_shooter
