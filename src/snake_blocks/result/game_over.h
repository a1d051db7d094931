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

// The result panel of a snake-versus-blocks run: the score counts up, a fifth of it is paid as coins and
// as experience towards the hub rank, and home or replay follow an interstitial.
class GameOver : public engine::Component {
 public:
  engine::Ref<hub_services::CountUp> Yourscore;  // the run's score
  engine::Ref<engine::Text> Highscore;
  engine::Ref<hub_services::CountUp> cointext;  // "+" and the coins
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
