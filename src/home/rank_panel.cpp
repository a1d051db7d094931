/*
 * Shows the player's stored rank, a bar towards the next one and a line of text saying how far it
 * is. Refresh reads everything from the player record and runs from OnEnable, so reopening the
 * panel picks up changes. The builder creates the parts, hands them to the component and leaves
 * the panel hidden.
 */
#include "home/rank_panel.h"

#include <cmath>
#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hub_services/look/bar.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/pill.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/sound/sound_manager.h"

namespace home {

void RankPanel::Refresh() {
  hub_services::PlayerDataManager& record = hub_services::PlayerDataManager::inter(GetEngine());
  // Stored progress can pass 1, so it is clamped for the bar: 1.3 shows a full bar and -0.2 an
  // empty one. The text below gets the raw value, since it words a full bar differently.
  float fraction = std::fmin(std::fmax(record.Ranking(), 0.0f), 1.0f);
  if (rank) rank->SetText(std::to_string(record.Rank()));
  if (bar) bar->SetValueWithoutNotify(fraction);
  if (progress) progress->SetText(ProgressText(record.Ranking(), record.Rank()));
}

std::string RankPanel::ProgressText(float ranking, int rank) {
  std::string next = std::to_string(rank + 1);
  // A game result's experience also counts here, and may fill the bar at once: the next claim then ranks up.
  if (ranking >= 1) return "A quest claim reaches rank " + next;
  // Rounding down keeps "100%" from showing before the bar is full: 0.999 at rank 4 reads "99% to
  // rank 5". Negative progress reads as 0%.
  float fraction = std::fmax(ranking, 0.0f);
  return std::to_string(static_cast<int>(std::floor(fraction * 100))) + "% to rank " + next;
}

void RankPanel::Close() {
  hub_services::ClickSound();
  GetObject().SetActive(false);
}

engine::Object& BuildRankPanel(engine::Object& canvas) {
  namespace look = hub_services::look;
  look::DialogParts dialog = look::Dialog(canvas, {.name = "RankPanel", .title = "Your rank", .size = {600, 620}});
  auto& panel = dialog.root.Add<RankPanel>();
  look::PillParts badge =
      look::Badge(dialog.body, {.place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {120, 120}}});
  // Refresh tests each of these references, so a call made before they are set skips that part.
  panel.rank = &badge.value;
  look::BarParts bar = look::Bar(
      dialog.body,
      {.maximum = 1, .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -144}, .size = {460, 32}}});
  panel.bar = &bar.slider;
  panel.progress = &look::Label(
      dialog.body, {.name = "Progress",
                    .size = look::type::kBody,
                    .place = {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -188}, .size = {460, 40}}});
  look::Label(dialog.body, {.name = "Hint",
                            .text = "Claim quests to fill the bar. Game results add experience too.",
                            .size = look::type::kCaption,
                            .colour = look::palette::muted,
                            .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {500, 60}}})
      .SetWrap(true);
  look::Button(dialog.actions, {.name = "Close", .caption = "OK", .style = look::Style::Primary, .onClick = [&panel] {
                                  panel.Close();
                                }});
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
