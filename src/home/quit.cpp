/*
 * Asks whether to leave the application: one answer quits the engine, the other hides the panel.
 * The builder takes a ready-made two-way dialog and ties its buttons to the component on the
 * dialog's root.
 */
#include "home/quit.h"

#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "hub_services/look/button.h"
#include "hub_services/look/choice_dialogs.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/sound/sound_manager.h"

namespace home {

void quit::Yes() {
  hub_services::ClickSound();
  GetEngine().Quit();
}

void quit::No() {
  hub_services::ClickSound();
  GetObject().SetActive(false);
}

engine::Object& BuildQuitPanel(engine::Object& canvas) {
  namespace look = hub_services::look;
  look::ChoiceParts choice = look::LeaveDialog(canvas, {.name = "Quit",
                                                        .title = "Leave Pentacade?",
                                                        .message = "Your coins and ranks are saved.",
                                                        .leave = {.name = "QuitYes", .caption = "Leave"},
                                                        .stay = {.name = "Close", .caption = "Stay"}});
  look::DialogParts& dialog = choice.dialog;
  auto& panel = dialog.root.Add<quit>();
  // The two ways are told apart by position alone: index 0 is the leave button and index 1 the
  // stay button. Swapped, "Stay" would quit the game.
  choice.ways[0].button.onClick.AddListener(panel, [&panel] { panel.Yes(); });
  choice.ways[1].button.onClick.AddListener(panel, [&panel] { panel.No(); });
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
