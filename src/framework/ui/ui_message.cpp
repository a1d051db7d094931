/*
 * Fills the box from its argument list each time it opens and turns a press into a close followed
 * by the stored action. The length of the list picks the form: six entries give two buttons, four
 * give one, and other lengths close the box at once. The two stored actions last from the opening
 * to the first press, which drops both.
 */
#include "framework/ui/ui_message.h"

#include <string>
#include <utility>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "hub_services/look/row_layout.h"

namespace QIB::UI {
namespace {

std::string TextAt(const ArgumentList& arguments, size_t index) {
  const std::string* text = ArgumentAt<std::string>(arguments, index);
  return text ? *text : std::string();
}

Action ActionAt(const ArgumentList& arguments, size_t index) {
  const Action* action = ArgumentAt<Action>(arguments, index);
  return action && *action ? *action : Action();
}

void SetLabel(engine::Ref<engine::Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace

void UIMessage::OnOpen() {
  UILayer::OnOpen();
  const ArgumentList& arguments = Arguments();
  SetLabel(m_captionText, TextAt(arguments, 0));
  SetLabel(m_messageText, TextAt(arguments, 1));
  // Cleared before the form is chosen, so a shorter list leaves no right action from an earlier
  // opening.
  m_leftAction = nullptr;
  m_rightAction = nullptr;
  if (arguments.size() == 6) {
    ShowButtons(true);
    m_leftAction = ActionAt(arguments, 2);
    SetLabel(m_leftButtonText, TextAt(arguments, 3));
    m_rightAction = ActionAt(arguments, 4);
    SetLabel(m_rightButtonText, TextAt(arguments, 5));
  } else if (arguments.size() == 4) {
    ShowButtons(false);
    m_leftAction = ActionAt(arguments, 2);
    SetLabel(m_leftButtonText, TextAt(arguments, 3));
  } else {
    // A list of no known form carries no action worth trusting: the box only closes.
    Close();
  }
}

void UIMessage::ShowButtons(bool right) {
  if (m_leftButton) m_leftButton->SetActive(true);
  if (m_rightButton) m_rightButton->SetActive(right);
  // The row is reached through the left button and arranged last, once both buttons have their
  // final active state.
  engine::Object* row = m_leftButton ? m_leftButton->Parent() : nullptr;
  if (auto* layout = row ? row->Get<hub_services::look::RowLayout>() : nullptr) layout->Arrange();
}

void UIMessage::OnLeftButton() {
  Press(m_leftAction);
}

void UIMessage::OnRightButton() {
  Press(m_rightAction);
}

void UIMessage::Press(Action& action) {
  if (!IsOpened()) return;
  // Taken out first, because action refers to one of the two fields cleared next. It runs after
  // Close, so an action that opens this box again does not have its new actions wiped here.
  Action run = std::move(action);
  m_leftAction = nullptr;
  m_rightAction = nullptr;
  Close();
  if (run) run();
}

}  // namespace QIB::UI
