#include "home/quit.h"

#include "engine/scene/engine.h"
#include "hub_services/look/button.h"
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
  look::DialogParts dialog = look::Dialog(canvas, {.name = "Quit", .title = "Leave Pentacade?", .size = {600, 440}});
  auto& panel = dialog.root.Add<quit>();
  look::Label(dialog.body, {.name = "Message",
                            .text = "Your coins and ranks are saved.",
                            .size = look::type::kBody,
                            .colour = look::palette::muted});
  look::Button(dialog.actions, {.name = "QuitYes", .caption = "Leave", .onClick = [&panel] { panel.Yes(); }});
  look::Button(dialog.actions, {.name = "Close", .caption = "Stay", .style = look::Style::Primary, .onClick = [&panel] {
                                  panel.No();
                                }});
  dialog.root.SetActive(false);
  return dialog.root;
}

}  // namespace home
