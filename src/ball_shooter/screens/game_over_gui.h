#pragma once
#include "ball_shooter/core/show_text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace ball_shooter {

// The result screen: it counts the score up and turns it into coins and rank progress of the shared
// record, once, when it is first shown.
class GameOverGUI : public engine::Component {
 public:
  ShowText scoreText, highScoreText, rankText, coinText;
  SetValue setBarValue, setBarMaximum;  // the rank bar
  engine::Template LevelUpPrefeb;       // the shared rank-up dialog
  int maxvalue = 100;
  float duration = 0.3f;  // seconds of each count-up and each bar fill
  int score = 0;          // written by both count-ups; the bar's first fill starts from it

  // The replay button: a new game.
  void OnPlayButtonClick();
  // The home button.
  void OnShareButtonClick();
  void Deactivate() { GetObject().SetActive(false); }

  void OnStart() override;

 private:
  engine::Routine CountUp(int target, bool coins);
  engine::Routine Bar(float target, float from);
};

}  // namespace ball_shooter
