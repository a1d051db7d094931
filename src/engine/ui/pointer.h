#pragma once
#include "engine/support/math.h"

namespace engine {

class Object;
class UiSystem;

// What the interface tells an element about the pointer. Positions are on the reference screen (720 units
// wide, y up), as Input gives them.
struct PointerEvent {
  Vec2 position;       // where the pointer is now
  Vec2 pressPosition;  // where the press began
  Vec2 delta;          // moved since the last event of this press
  float wheel = 0;     // lines scrolled, positive away from the user
  UiSystem* ui = nullptr;
  // The pointer in the local space of an interface object (the space of its rect), in interface units.
  Vec2 LocalIn(const Object& object) const;
  Vec2 PressLocalIn(const Object& object) const;
};

// Which pointer events an element takes; the interface sends each to the nearest taker at or above the
// element that the pointer hit.
enum PointerEvents : unsigned {
  kPointerPress = 1u << 0,  // down and up
  kPointerClick = 1u << 1,
  kPointerDrag = 1u << 2,  // begin, move and end
  kPointerWheel = 1u << 3,
};

// Implemented by components that take the pointer: buttons, sliders, scroll views.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // A mask of PointerEvents.
  virtual unsigned PointerEventsTaken() const = 0;
  virtual void OnPointerDown(const PointerEvent&) {}
  // The press ended, over this element or not, or a drag took it over.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Pressed and released over this element, with no drag between.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}
};

}  // namespace engine
