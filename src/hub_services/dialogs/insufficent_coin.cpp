/*
 * Builds the notice for a purchase the player cannot pay for, and words it by what was short. The
 * builder creates the component, fills its two text references and wires the button to Back; a
 * caller may then use Tell to replace the coin wording. The timer and the button both end by
 * destroying the whole object.
 */
#include "hub_services/dialogs/insufficent_coin.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/sound/sound_manager.h"

namespace hub_services {

void Insufficentcoin::OnCreate() {
  engine::Object& self = GetObject();
  // The time runs from creation; calling Tell later does not extend it.
  Invoke([&self] { self.Destroy(); }, 3);
}

void Insufficentcoin::Tell(Shortfall shortfall) {
  struct Words {
    const char* title;
    const char* message;
  };
  // Rows follow the order of Shortfall: Coins is 0, Diamonds 1, Both 2. A new enumerator needs its
  // row at the same place, or the index below picks the wrong words or runs past the end.
  static constexpr Words kWords[] = {
      {"Not enough coins", "Every game pays coins as you play."},
      {"Not enough diamonds", "Block snake runs turn up diamonds."},
      {"Not enough coins or diamonds", "Games pay coins; Block snake runs turn up diamonds."},
  };
  const Words& words = kWords[static_cast<int>(shortfall)];
  if (title) title->SetText(words.title);
  if (message) message->SetText(words.message);
}

void Insufficentcoin::Back() {
  ClickSound();
  GetObject().Destroy();
}

namespace {

void BuildInsufficentcoin(engine::Object& root) {
  using namespace look;
  Apply(root, Fill());
  auto& notice = root.Add<Insufficentcoin>();
  DialogParts dialog = Dialog(root, {.name = "Dialog", .title = "Not enough coins", .size = {560, 440}});
  engine::Object& coin = Node(dialog.body, "Coin", {.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .size = {80, 80}});
  coin.Add<engine::Image>().SetSprite("common/coin");
  notice.title = dialog.title;
  notice.message = &Label(dialog.body, {.name = "Message",
                                        .text = "Every game pays coins as you play.",
                                        .size = type::kBody,
                                        .colour = palette::muted,
                                        .place = {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {460, 80}}});
  Button(dialog.actions,
         {.name = "Close", .caption = "OK", .style = Style::Primary, .onClick = [&notice] { notice.Back(); }});
}

}  // namespace

const engine::Template& InsufficentcoinTemplate() {
  // One static recipe, so a pointer to it, such as VideoButton::GoldDialog, stays valid while the
  // program runs.
  static const engine::Template recipe{"InsufficentCoin", BuildInsufficentcoin};
  return recipe;
}

}  // namespace hub_services
