#pragma once
#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// The game's counters: the turn number, the bricks broken, the best score and the coins shown.
class ScoreHandler : public engine::Component, public SingleInstance<ScoreHandler> {
 public:
  int score = 0;          // the turn number, which new bricks start with
  int newscore = 0;       // bricks broken in this game, shown as the score
  int highScore = 0;      // the best newscore, stored at every new best
  int specialPoints = 0;  // coins collected, kept beside the shared balance

  // Adds broken bricks; a new best is stored in the shared record at once.
  void increasenewScore(int valueToAdd);
  // Adds coins to the shown count and to the shared balance, saved at once.
  void increaseSpecialPoints(int valueToAdd);

  void OnCreate() override;
};

}  // namespace ball_shooter
