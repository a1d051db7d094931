#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}
namespace hub_services {
class RankBar;
class CountUp;
class ExperienceCounter;
}  // namespace hub_services

namespace snake_blocks {

// The result panel of a snake-versus-blocks run: a fifth of the score is paid as coins and as experience
// towards the hub rank, both counted up, and home or replay follow an interstitial.
class GameOver : public engine::Component {
 public:
  engine::Ref<engine::Text> Yourscore;          // the run's score, written by the flow controller
  engine::Ref<engine::Text> Highscore;          // the best score
  engine::Ref<hub_services::CountUp> cointext;  // "+" and the coins
  // Counts the panel's value towards the run's score unseen, as the coins' count does towards the coins;
  // the rank bar's first fill starts where they leave it.
  engine::Ref<hub_services::CountUp> score;
  engine::Ref<hub_services::ExperienceCounter> showXp;
  engine::Ref<hub_services::RankBar> rankBar;
  int num3 = 0;  // the experience, score / 5

  void Home();
  // The scene that was played, again.
  void Replay();
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace snake_blocks
