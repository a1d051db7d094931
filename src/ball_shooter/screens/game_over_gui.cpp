#include "ball_shooter/screens/game_over_gui.h"

#include <string>

#include "ball_shooter/core/sound.h"
#include "ball_shooter/field/score_handler.h"
#include "engine/scene/engine.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/rank_rule.h"

namespace ball_shooter {
namespace {
void Put(const ShowText& show, const std::string& text) {
  if (show) show(text);
}
void Put(const SetValue& set, float value) {
  if (set) set(value);
}
}  // namespace

void GameOverGUI::OnStart() {
  ScoreHandler* scores = ScoreHandler::instance();
  const int s = scores ? scores->newscore : 0;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  StartRoutine(CountUp(s, false));
  Put(highScoreText, std::to_string(scores ? scores->highScore : 0));
  record.SetRanking(record.Ranking() + static_cast<float>(s) / 3.0f);
  maxvalue = hub_services::RankBarMaximum(record.Rank());
  Put(setBarMaximum, static_cast<float>(maxvalue));
  StartRoutine(Bar(record.Ranking(), -1));
  Put(rankText, std::to_string(record.Rank()));
  // The coins are paid now, once: leaving at once keeps them, and the count-up only shows them.
  record.SetTotalgold(record.Totalgold() + s / 3);
  StartRoutine(CountUp(s / 3, true));
  record.CheckAchievement();
}

engine::Routine GameOverGUI::CountUp(int target, bool coins) {
  const int start = score;
  const ShowText& show = coins ? coinText : scoreText;
  const std::string prefix = coins ? "+" : "";
  float timer = 0;
  while (timer < duration) {
    score = static_cast<int>(static_cast<float>(start) + static_cast<float>(target - start) * timer / duration);
    Put(show, prefix + std::to_string(score));
    co_await engine::NextFrame();
    timer += GetEngine().GetTime().deltaTime;
  }
  Put(show, prefix + std::to_string(target));
}

engine::Routine GameOverGUI::Bar(float target, float from) {
  co_await engine::Seconds(0.5f);
  const float start = from < 0 ? static_cast<float>(score) : from;
  float elapsed = 0;
  while (elapsed < duration) {
    Put(setBarValue, start + (target - start) * engine::Clamp01(elapsed / duration));
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().deltaTime;
  }
  Put(setBarValue, target);
  if (target <= static_cast<float>(maxvalue)) co_return;
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  const float remainder = target - static_cast<float>(maxvalue);
  record.SetRanking(remainder);
  record.SetRank(record.Rank() + 1);
  record.CheckAchievement();
  Put(rankText, std::to_string(record.Rank()));
  engine::Engine& engine = GetEngine();
  if (engine::Object* previous = engine.Find("LevelUp(Clone)")) previous->Destroy();
  if (LevelUpPrefeb.build) engine.Instantiate(LevelUpPrefeb, engine.FindWithTag("MainCanvas"));
  co_await engine::Seconds(0.5f);
  Put(setBarValue, 0);
  maxvalue = hub_services::RankBarMaximum(record.Rank());
  Put(setBarMaximum, static_cast<float>(maxvalue));
  StartRoutine(Bar(record.Ranking(), 0));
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
