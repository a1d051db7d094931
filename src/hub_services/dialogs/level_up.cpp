/*
 * Announces a new rank in a banner, pays its coins and counts them up on screen. OnCreate reads
 * the rank from the player record, works out the coins, starts the counting routine and the
 * closing timer, and then pays. The count is for show alone: the record gets the whole sum at
 * once, whatever the routine has reached.
 */
#include "hub_services/dialogs/level_up.h"

#include <string>

#include "engine/scene/engine.h"
#include "engine/support/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/rank/count_up.h"
#include "hub_services/rank/rank_rule.h"
#include "hub_services/sound/sound_manager.h"

namespace hub_services {

void LevelUp::OnCreate() {
  if (SoundManager* sound = SoundManager::_inter()) sound->gameover();
  PlayerDataManager& record = PlayerDataManager::inter(GetEngine());
  if (Rankscore) Rankscore->SetText(std::to_string(record.Rank()));
  // Set before the routine starts, because CountCoins counts towards it.
  coincount = LevelUpCoins(record.Rank());
  StartRoutine(CountCoins());
  engine::Object& self = GetObject();
  // With the default duration of 1 the count takes about a second, leaving some four seconds to
  // read the result.
  Invoke([&self] { self.Destroy(); }, 5);
  // Paid now, so a rank-up that the next one replaces before its count ends still pays.
  record.SetTotalgold(record.Totalgold() + coincount);
}

engine::Routine LevelUp::CountCoins() {
  // score is overwritten at each step, so the starting value is kept apart for CountStep.
  int start = score;
  float elapsed = 0;
  // A duration of zero or less skips the loop, so nothing is divided by zero and the full sum
  // shows at once.
  while (elapsed < duration) {
    // The cast cuts off any fraction: a step of 12.7 shows as "+12".
    score = static_cast<int>(CountStep(start, coincount, elapsed / duration));
    if (Yourscore) Yourscore->SetText(engine::Format("+{0}", score));
    co_await engine::NextFrame();
    // Time is added after the wait, so the first text is drawn at progress 0.
    elapsed += GetEngine().GetTime().deltaTime;
  }
  // The loop leaves before drawing progress 1. With a duration of 1 and frames of 0.25 s it draws
  // 0, 0.25, 0.5 and 0.75, so the exact sum is set here.
  score = coincount;
  if (Yourscore) Yourscore->SetText(engine::Format("+{0}", coincount));
}

namespace {

void BuildLevelUp(engine::Object& root) {
  using namespace look;
  Apply(root, Fill());
  // A banner along the top, in a lighter ground than any result panel, so it reads as news laid over it.
  DialogParts dialog = Dialog(root, {.name = "Dialog",
                                     .size = {600, 208},
                                     .fromTop = 104,
                                     .ground = palette::raised,
                                     .blocks = false,
                                     .actionsHeight = 0});
  engine::Object& glow = Node(dialog.panel, "Glow", {.anchor = {0, 0.5f}, .position = {96, 6}, .size = {190, 190}});
  auto& light = glow.Add<engine::Image>();
  light.SetSprite("common/glow");
  light.SetColor(palette::ricochet);
  // The glow is decoration and must not catch taps, in keeping with a dialog built with blocks set
  // to false.
  light.SetRaycastTarget(false);
  // Shares the glow's anchor and position so that the badge sits on the light; move the two
  // together.
  PillParts badge = Badge(dialog.panel, {.place = {.anchor = {0, 0.5f}, .position = {96, 6}, .size = {112, 112}}});
  Label(dialog.panel, {.name = "Title",
                       .text = "Rank up!",
                       .size = type::kHeading,
                       .align = platform::TextAlign::Left,
                       .place = {.anchor = {0, 1}, .pivot = {0, 1}, .position = {176, -30}, .size = {380, 60}}});
  PillParts coins =
      Pill(dialog.panel, {.name = "Coins",
                          .icon = "common/coin",
                          .text = "+0",
                          .ground = palette::dusk,
                          .place = {.anchor = {0, 0}, .pivot = {0, 0}, .position = {176, 40}, .size = {240, 68}}});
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
