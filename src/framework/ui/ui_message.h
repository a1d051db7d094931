#pragma once
#include "engine/scene/ref.h"
#include "framework/ui/arguments.h"
#include "framework/ui/ui_layer.h"

namespace engine {
class Text;
class Button;
class Object;
}  // namespace engine

namespace QIB::UI {

// The message box "Message": a caption, a message and one or two buttons, each of which closes the box and
// then runs its action. It reads the argument lists of the UI manager's message-box operations: caption,
// message, then an action and a label for each button (an action of none only closes).
class UIMessage : public UILayer {
 public:
  engine::Ref<engine::Text> m_captionText;
  engine::Ref<engine::Text> m_messageText;
  engine::Ref<engine::Object> m_leftButton;
  engine::Ref<engine::Text> m_leftButtonText;
  engine::Ref<engine::Object> m_rightButton;
  engine::Ref<engine::Text> m_rightButtonText;

  // Bound to the buttons: closes the box, then runs the button's action. A box that is already closing
  // ignores further presses, so an action runs once.
  void OnLeftButton();
  void OnRightButton();

 protected:
  void OnOpen() override;

 private:
  void Press(Action& action);
  void ShowButtons(bool right);
  Action m_leftAction;
  Action m_rightAction;
};

// Registers the template "UI/Message" in the common look.
void RegisterMessageTemplate();

}  // namespace QIB::UI
