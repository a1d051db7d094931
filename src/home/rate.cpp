/*
 * Asks the player to rate the game. Agreeing records that in the player record, opens the store
 * page and hides the panel; "Later" hides it and leaves the record alone. Both buttons act on the
 * component that the builder puts on the dialog's root.
 */
#include "home/rate.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/player_data_manager.h"
#include "hub_services/small/share.h"
#include "hub_services/sound/sound_manager.h"

namespace home {

void Rate::Rateus() {
  hub_services::ClickSound();
  // The mark is set by the press itself, because nothing here learns whether a rating was really
  // given on the store page.
  hub_services::PlayerDataManager::inter(GetEngine()).SetRate(1);
  hub_services::OpenStorePage(GetEngine());
  // Hidden, not destroyed: the home screen shows this same panel again.
  GetObject().SetActive(false);
}

void Rate::back() {
  hub_services::ClickSound();
  GetObject().SetActive(false);
}

engine::Object& BuildRatePanel(engine::Object& canvas) {
  namespace look = hub_services::look;
  look::DialogParts dialog =
      look::Dialog(canvas, {.name = "Rateus", .title = "Enjoying Pentacade?", .size = {600, 500}});
  auto& rate = dialog.root.Add<Rate>();
  engine::Object& stars =
      look::Node(dialog.body, "Stars", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {360, 64}});
  for (int i = 0; i < 5; ++i) {
    // Five stars in steps of 72 around the middle: x runs -144, -72, 0, 72, 144. At 60 wide they
    // leave gaps of 12 and fit the 360 of their parent.
    engine::Object& star =
        look::Node(stars, "Star", {.position = {-144.0f + 72.0f * static_cast<float>(i), 0}, .size = {60, 60}});
    auto& image = star.Add<engine::Image>();
    image.SetSprite("common/star");
    image.SetColor(look::palette::coin);
    image.SetRaycastTarget(false);
  }
  look::Label(dialog.body, {.name = "Message",
                            .text = "A rating helps other players find us.",
                            .size = look::type::kBody,
                            .colour = look::palette::muted,
                            .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {540, 80}}});
  look::Button(dialog.actions, {.name = "Close", .caption = "Later", .onClick = [&rate] { rate.back(); }});
  look::Button(
      dialog.actions,
      {.name = "RateNow", .caption = "Rate", .style = look::Style::Primary, .onClick = [&rate] { rate.Rateus(); }});
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
