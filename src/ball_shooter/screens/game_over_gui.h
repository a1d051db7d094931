#pragma once
#include "ball_shooter/core/show_text.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace hub_services {
class CountUp;
class RankBar;
}  // namespace hub_services

namespace ball_shooter {

// The result screen: it counts the score up and turns it into coins and rank progress of the shared
// record, once, when it is first shown. The count-ups and the rank bar, with its rank and rank-up dialog,
// are the hub's, as on every game's result.
class GameOverGUI : public engine::Component {
 public:
  engine::Ref<hub_services::CountUp> scoreText;  // the score
  ShowText highScoreText;                        // the best score
  engine::Ref<hub_services::CountUp> coinText;   // "+" and the coins earned
  engine::Ref<hub_services::RankBar> rankBar;    // each fill starts where the coin count left off
  float duration = 0.3f;                         // seconds of each count-up and each bar fill

  // The replay button: a new game.
  void OnPlayButtonClick();
  // The home button.
  void OnShareButtonClick();
  void Deactivate() { GetObject().SetActive(false); }

  void OnStart() override;
};

}  // namespace ball_shooter
