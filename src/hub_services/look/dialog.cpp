/*
 * Builds the frame of a dialog: a full-screen layer, a panel on it, and in the panel a title, a
 * row for buttons and a body filling what is left. The caller adds its own content to the body and
 * its buttons to the row through the returned parts. Title and close button are optional, and
 * their pointers stay null when the spec leaves them out.
 */
#include "hub_services/look/dialog.h"

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub_services/look/button.h"
#include "hub_services/look/label.h"
#include "hub_services/look/palette.h"
#include "hub_services/look/panel_intro.h"
#include "hub_services/look/row_layout.h"
#include "hub_services/look/type.h"

namespace hub_services::look {
namespace {

constexpr float kPadding = 40;
constexpr float kTitleHeight = 72;
constexpr float kLip = 12;  // the panel's deep lip, below its face

}  // namespace

DialogParts Dialog(engine::Object& canvas, const DialogSpec& spec) {
  engine::Object& root = Node(canvas, spec.name, Fill());
  auto& dim = root.Add<engine::Image>();
  // A notice that doesn't block keeps this layer but makes it transparent and lets touches
  // through, here and in the group below.
  dim.SetColor(spec.blocks ? palette::dim : palette::dim.WithAlpha(0));
  dim.SetRaycastTarget(spec.blocks);
  dim.SetCoversWindow(true);  // a wide window's side bars dim with the rest
  auto& group = root.Add<engine::CanvasGroup>();
  group.SetBlocksRaycasts(spec.blocks);

  // Zero is a real distance, flush with the top; only a negative value selects the centred
  // placing.
  Place at = spec.fromTop >= 0
                 ? Place{.anchor = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -spec.fromTop}, .size = spec.size}
                 : Place{.position = {0, spec.offsetY}, .size = spec.size};
  engine::Object& panel = Node(root, "Panel", at);
  SlicedGround(panel, "common/dialog_panel", spec.ground, spec.blocks);
  panel.Add<engine::CanvasGroup>();
  panel.Add<PanelIntro>();

  engine::Text* title = nullptr;
  // Tracks how far down the panel is used: 32 without a title, 104 with one.
  float top = kPadding - 8;
  if (!spec.title.empty()) {
    title = &Label(panel, {.name = "Title",
                           .text = spec.title,
                           .size = type::kHeading,
                           .place = {.anchor = {0.5f, 1},
                                     .pivot = {0.5f, 1},
                                     .position = {0, -top},
                                     .size = {spec.size.x - 2 * kPadding - 96, kTitleHeight}}});
    top += kTitleHeight;
  }
  engine::Object& actions = Node(panel, "Actions",
                                 {.anchor = {0.5f, 0},
                                  .pivot = {0.5f, 0},
                                  .position = {0, kPadding + kLip},
                                  .size = {spec.size.x - 2 * kPadding, spec.actionsHeight}});
  // Must be in place before buttons are added, since each looks for the layout on its parent to
  // get its share.
  actions.Add<RowLayout>();
  engine::Object& body = Node(panel, "Body", Fill());
  // The insets run left, bottom, right, top. A titled 600 by 560 panel with a 96 row leaves 560 -
  // 164 - 112 = 284 of height for the body.
  body.Rect()->Fill(kPadding, kPadding + kLip + spec.actionsHeight + 16, kPadding, top + 8);

  engine::Button* close = nullptr;
  if (spec.onClose) {
    // Its parent is the panel, not the row, so it takes no share of the row's width.
    close = &Button(panel, {.name = "Close",
                            .icon = "common/close",
                            .style = Style::Round,
                            .place = {.anchor = {1, 1}, .pivot = {1, 1}, .position = {-16, -16}, .size = {88, 88}},
                            .onClick = spec.onClose})
                 .button;
  }
  return {root, panel, body, actions, title, close};
}

}  // namespace hub_services::look
