#include "hub_services/dialogs/level_up.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/rank_rule.h"
#include "hub_services/sound/sound_manager.h"

namespace hub_services {

void LevelUp::OnCreate() {
  if (SoundManager* sound = SoundManager::_inter()) sound->gameover();
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  if (Rankscore) Rankscore->SetText(std::to_string(record.Rank()));
  coincount = LevelUpCoins(record.Rank());
  StartRoutine(CountCoins());
  engine::Object& self = GetObject();
  Invoke([&self] { self.Destroy(); }, 5);
  // Paid now, so a rank-up that the next one replaces before its count ends still pays.
  record.SetTotalgold(record.Totalgold() + coincount);
}

engine::Routine LevelUp::CountCoins() {
  int start = score;
  float elapsed = 0;
  while (elapsed < duration) {
    float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    score = static_cast<int>(std::floor(static_cast<float>(start) + static_cast<float>(coincount - start) * t));
    if (Yourscore) Yourscore->SetText("+" + std::to_string(score));
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().deltaTime;
  }
  score = coincount;
  if (Yourscore) Yourscore->SetText("+" + std::to_string(coincount));
}

namespace {

void BuildLevelUp(engine::Object& root) {
  using namespace look;
  root.MakeRect();
  Apply(root, Fill());
  DialogParts dialog = Dialog(
      root,
      {.name = "Dialog", .title = "Rank up!", .size = {520, 420}, .offsetY = 80, .blocks = false, .actionsHeight = 0});
  PillParts badge = Badge(dialog.body, {.place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {120, 120}}});
  PillParts coins = Pill(dialog.body, {.name = "Coins",
                                       .icon = "common/coin",
                                       .text = "+0",
                                       .ground = palette::dusk,
                                       .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {260, 72}}});
  coins.value.SetColor(palette::coin);
  auto& levelUp = root.Add<LevelUp>();
  levelUp.Rankscore = &badge.value;
  levelUp.Yourscore = &coins.value;
}

}  // namespace

const engine::Template& LevelUpTemplate() {
  static const engine::Template recipe{"LevelUp", BuildLevelUp};
  return recipe;
}

}  // namespace hub_services
