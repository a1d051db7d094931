/*
 * Builds the message box's object tree in code and registers the builder under "UI/Message", the
 * path UiManag forms by default for the layer "Message". The builder puts a UIMessage on the root,
 * lays out a dialog inside it, and stores the title, message and button parts in the UIMessage's
 * fields.
 */
#include "engine/scene/engine.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/template_library.h"
#include "framework/ui/ui_message.h"
#include "hub_services/look/button.h"
#include "hub_services/look/dialog.h"
#include "hub_services/look/label.h"
#include "hub_services/look/type.h"

namespace QIB::UI {
namespace {

namespace look = hub_services::look;

void BuildMessage(engine::Object& root) {
  root.MakeRect().Fill();
  // UILayer::OnCreate looks for this group on the same object; a layer without one opens and
  // closes without a fade.
  root.Add<engine::CanvasGroup>();
  auto& box = root.Add<UIMessage>();
  box.m_closeByBackkey = true;
  box.m_usingOpenAnimation = false;  // the dialog's panel eases in by itself
  look::DialogParts dialog = look::Dialog(root, {.name = "Dialog", .title = " ", .size = {600, 520}});
  box.m_contentTransform = &dialog.panel;
  box.m_captionText = dialog.title;
  box.m_messageText = &look::Label(dialog.body, {.name = "Message", .size = look::type::kBody});
  // The click handlers outlive this function, so they hold a checked reference and do nothing once
  // the box is gone.
  engine::Ref<UIMessage> self(&box);
  look::ButtonParts left = look::Button(
      dialog.actions, {.name = "LeftButton", .caption = "OK", .style = look::Style::Primary, .onClick = [self] {
                         if (self) self->OnLeftButton();
                       }});
  look::ButtonParts right =
      look::Button(dialog.actions, {.name = "RightButton", .caption = "Cancel", .onClick = [self] {
                                      if (self) self->OnRightButton();
                                    }});
  box.m_leftButton = &left.root;
  box.m_leftButtonText = left.caption;
  box.m_rightButton = &right.root;
  box.m_rightButtonText = right.caption;
}

}  // namespace

void RegisterMessageTemplate() {
  TemplateLibrary::Register("UI/Message", engine::Template{"Message", BuildMessage});
}

}  // namespace QIB::UI
