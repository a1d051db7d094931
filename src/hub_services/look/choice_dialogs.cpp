#include "hub_services/look/choice_dialogs.h"

#include "engine/scene/object.h"
#include "hub_services/look/label.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/type.h"

namespace hub_services::look {

namespace {

// The row's buttons: every way plain, the safe one, last, as the main button.
std::vector<ButtonParts> Row(engine::Object& actions, const std::vector<Way>& ways, const Way& safe) {
  std::vector<ButtonParts> buttons;
  for (const Way& way : ways)
    buttons.push_back(
        Button(actions, {.name = way.name, .caption = way.caption, .icon = way.icon, .onClick = way.onClick}));
  buttons.push_back(Button(actions, {.name = safe.name,
                                     .caption = safe.caption,
                                     .icon = safe.icon,
                                     .style = Style::Primary,
                                     .onClick = safe.onClick}));
  return buttons;
}

}  // namespace

ChoiceParts PauseDialog(engine::Object& canvas, const PauseSpec& spec) {
  DialogParts dialog =
      Dialog(canvas, {.name = spec.name, .title = spec.title, .size = spec.size, .onClose = spec.onClose});
  return {dialog, Row(dialog.actions, spec.ways, spec.resume)};
}

ChoiceParts LeaveDialog(engine::Object& canvas, const LeaveSpec& spec) {
  // Title, message and row; with no message, title and row alone.
  const float height = spec.message.empty() ? 300.0f : 420.0f;
  DialogParts dialog =
      Dialog(canvas, {.name = spec.name, .title = spec.title, .size = {600, height}, .onClose = spec.onClose});
  if (!spec.message.empty())
    Label(dialog.body, {.name = "Message", .text = spec.message, .size = type::kBody, .colour = palette::muted});
  return {dialog, Row(dialog.actions, {spec.leave}, spec.stay)};
}

}  // namespace hub_services::look
