#include "ball_shooter/screens/game_over_gui.h"

#include <string>

#include "ball_shooter/core/sound.h"
#include "ball_shooter/field/score_handler.h"
#include "engine/scene/engine.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/rank_bar.h"

namespace ball_shooter {

void GameOverGUI::OnStart() {
  ScoreHandler* scores = ScoreHandler::instance();
  const int s = scores ? scores->newscore : 0;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (scoreText) scoreText->CountTo(s);
  if (highScoreText) highScoreText(std::to_string(scores ? scores->highScore : 0));
  // A third of the score, fractions kept, towards the rank; the bar shows the rank and fills.
  if (rankBar) rankBar->Award(static_cast<float>(s) / 3.0f);
  // The coins are paid now, once: leaving at once keeps them, and the count-up only shows them.
  record.SetTotalgold(record.Totalgold() + s / 3);
  if (coinText) coinText->CountTo(s / 3);
  record.CheckAchievement();
}

void GameOverGUI::OnPlayButtonClick() {
  sound::ButtonClick(GetEngine());
  Deactivate();
  GetEngine().LoadScene(3);
}

void GameOverGUI::OnShareButtonClick() {
  sound::ButtonClick(GetEngine());
  Deactivate();
  GetEngine().LoadScene(1);
}

}  // namespace ball_shooter
