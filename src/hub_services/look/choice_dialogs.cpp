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

ContinueParts ContinueDialog(engine::Object& canvas, const ContinueSpec& spec) {
  // From the top of the body: the ring, the message under it, then the game's own details.
  // The message has room for two lines, so a long language wraps rather than shrinks.
  constexpr float kRing = 150, kMessageAt = 160, kMessage = 72, kDetailsAt = 244;
  constexpr float kBare = 508;  // title, ring, message and row, with the card's padding
  const float height = kBare + (spec.detailsHeight > 0 ? spec.detailsHeight + 12 : 0);
  DialogParts dialog =
      Dialog(canvas, {.name = spec.name, .title = spec.title, .size = {600, height}, .onClose = spec.onGiveUp});
  auto top = [](float at, engine::Vec2 size) {
    return Place{.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -at}, .size = size};
  };
  CountdownParts countdown = Countdown(dialog.body, {.seconds = spec.seconds, .place = top(0, {kRing, kRing})});
  engine::Text& message = Label(dialog.body, {.name = "Message",
                                              .text = spec.message,
                                              .size = type::kBody,
                                              .colour = palette::muted,
                                              .place = top(kMessageAt, {520, kMessage})});
  engine::Object& details = Node(dialog.body, "Details", top(kDetailsAt, {520, spec.detailsHeight}));
  std::vector<ButtonParts> paid;
  for (const Way& way : spec.paid)
    paid.push_back(Button(dialog.actions, {.name = way.name,
                                           .caption = way.caption,
                                           .icon = way.icon,
                                           .tintIcon = false,  // a price's coin keeps its gold
                                           .onClick = way.onClick}));
  std::optional<ButtonParts> free;
  if (!spec.free.name.empty())
    free.emplace(Button(dialog.actions, {.name = spec.free.name,
                                         .caption = spec.free.caption,
                                         .icon = spec.free.icon,
                                         .style = Style::Primary,
                                         .onClick = spec.free.onClick}));
  return {dialog, countdown, message, details, std::move(paid), free};
}

}  // namespace hub_services::look
