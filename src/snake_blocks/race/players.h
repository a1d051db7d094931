#pragma once
#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "snake_blocks/race/tournament.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hub_services {
class RankBar;
class ExperienceCounter;
}  // namespace hub_services

namespace snake_blocks {

// The referee of a race between the player's snake and the computer's: to a finish line (distance race)
// or for the lead when the clock runs out (time race), alone or as a tournament of up to three rounds.
class Players : public engine::Component {
 public:
  static int round, match_woon, match_draw;  // the tournament so far

  engine::Ref<engine::Object> player, ai;  // the two heads
  engine::Ref<engine::Image> player_fill, AI_fill, timer_fill;
  float start_pos = 0;
  float destination = 200;  // units, + 20 a race level above 1
  float max_time = 60;      // seconds, + 5 a race level above 1
  bool TimeBased = false;
  bool isTurnament = false;
  float time = 0;
  engine::Ref<engine::Text> min_text, max_text;
  engine::Ref<engine::Object> win, lose, draw;
  std::array<engine::Ref<engine::Object>, 11> screens;
  std::vector<engine::Ref<engine::Object>> r;  // round indicators
  bool has_win = false, has_draw = false;
  engine::Ref<hub_services::RankBar> rankBar;           // the experience display after a win
  engine::Ref<hub_services::ExperienceCounter> showXp;  // its "+n"
  engine::Ref<engine::Object> finishLine;

  // Through an interstitial, the next round.
  void next_round();
  // Through an interstitial, the race again from its first round.
  void Retry();
  void PauseAll();
  void unPausedAll();
  bool Finished() const { return m_finished; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void TimeRace();
  void DistanceRace();
  void Finish(RoundResult result);
  void Tournament(RoundResult result);
  void XpvalueSet();
  void Reload(bool restart);
  void RaiseCap(float share);
  float Progress(const engine::Object& head) const;
  bool m_finished = false;
};

}  // namespace snake_blocks
