#include "snake_blocks/result/game_over.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/support/number_text.h"
#include "engine/ui/text.h"
#include "hub_services/ads/ads_controller.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/experience_counter.h"
#include "hub_services/rank/rank_bar.h"
#include "hub_services/sound/sound_manager.h"
#include "platform/log.h"
#include "snake_blocks/flow/game_controller.h"

namespace snake_blocks {

void GameOver::OnStart() {
  auto& record = hub_services::PlayerDataManager::inter(GetEngine());
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOff();
  std::int64_t runScore = GameController::SCORE;
  if (Highscore) Highscore->SetText(std::to_string(record.fields.Bestscore));
  if (score) score->CountTo(static_cast<int>(runScore));
  num3 = static_cast<int>(runScore / 5);
  // The coins' count is the later of the two in each frame, so it is the coins that the panel's value holds
  // when the bar begins to fill, a second after the counts have ended.
  if (rankBar) {
    rankBar->startValue = static_cast<float>(num3);
    rankBar->Award(static_cast<float>(runScore) / 5.0f);
    platform::LogDebug("player rank value is::" + std::to_string(record.Rank()) + "player ranking value is:" +
                       engine::FloatText(record.Ranking()) + "max value is:" + std::to_string(rankBar->maxvalue));
  }
  // Paid once, as the panel opens, so leaving before the count ends loses nothing.
  if (num3 > 0) record.SetTotalgold(record.fields.Totalgold + num3);
  if (cointext) cointext->CountTo(num3);
  if (showXp) showXp->Begin(num3, 1.5f);
}

void GameOver::OnDisable() {
  if (auto* sound = hub_services::SoundManager::_inter()) sound->soundOnn();
}

void GameOver::Home() {
  hub_services::ClickSound();
  engine::Engine& engine = GetEngine();
  auto go = [&engine] { engine.LoadScene(1); };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, go);
  else
    go();
}

void GameOver::Replay() {
  hub_services::ClickSound();
  engine::Engine& engine = GetEngine();
  int played = engine.ActiveScene().BuildIndex();
  auto go = [&engine, played] { engine.LoadScene(played); };
  if (auto* ads = hub_services::AdsController::instance())
    ads->ShowInterstitial(this, go);
  else
    go();
}

}  // namespace snake_blocks
