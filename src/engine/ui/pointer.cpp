/*
 * Converts the event's two positions into an object's local space through the interface, or
 * returns them unconverted when the event carries no interface.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/ui_system.h"

namespace engine {

Vec2 PointerEvent::LocalIn(const Object& object) const {
  return ui ? ui->ReferenceToLocal(object, position) : position;
}

Vec2 PointerEvent::PressLocalIn(const Object& object) const {
  return ui ? ui->ReferenceToLocal(object, pressPosition) : pressPosition;
}

}  // namespace engine
