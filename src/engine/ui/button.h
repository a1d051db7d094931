#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A control that runs its listeners when it is tapped: pressed and released over it, with no drag between.
class Button : public Selectable {
 public:
  UiEvent<> onClick;

  unsigned PointerEventsTaken() const override { return kPointerPress | kPointerClick; }
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
