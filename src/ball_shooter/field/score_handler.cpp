/*
 * Loads the best score and coin balance from the player record, then writes each new best or coin
 * gain straight back.
 */
#include "ball_shooter/field/score_handler.h"

#include "hub_services/player_data_manager.h"

namespace ball_shooter {

void ScoreHandler::OnCreate() {
  Register(*this);
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  highScore = record.Ballshighscore();
  specialPoints = record.Totalgold();
}

void ScoreHandler::increasenewScore(int valueToAdd) {
  newscore += valueToAdd;
  if (newscore > highScore) {
    highScore = newscore;
    hub_services::PlayerDataManager::inter(GetEngine()).SetBallshighscore(newscore);
  }
}

void ScoreHandler::increaseSpecialPoints(int valueToAdd) {
  specialPoints += valueToAdd;
  // The stored balance is read again before adding, so a change made elsewhere is not overwritten
  // by the local count.
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  record.SetTotalgold(record.Totalgold() + valueToAdd);
}

}  // namespace ball_shooter
