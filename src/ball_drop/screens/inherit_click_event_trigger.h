#pragma once
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace ball_drop {

// A control that also tells of the press itself and of its release, not only of the click.
class InheritClickEventTrigger : public engine::Button {
 public:
  engine::UiEvent<> onPointDown;
  engine::UiEvent<> onPointUp;
  engine::UiEvent<>& onClickEvent() { return onClick; }

  void OnPointerDown(const engine::PointerEvent& event) override {
    engine::Button::OnPointerDown(event);
    onPointDown.Invoke(GetEngine());
  }
  void OnPointerUp(const engine::PointerEvent& event) override {
    engine::Button::OnPointerUp(event);
    onPointUp.Invoke(GetEngine());
  }
};

}  // namespace ball_drop
