#pragma once
#include <functional>
#include <string>

#include "hub_services/look/layout.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine

namespace Ricochet::parts {

// A labelled on/off switch across a row: the caption (a text id) at the reading edge, the switch at the other
// end. The toggle is named after its handler, so that a play-through finds it; onChanged hears each change.
engine::Toggle& SwitchRow(engine::Object& parent, const std::string& name, const std::string& textId,
                          const hub_services::look::Place& place, std::function<void(bool)> onChanged);

}  // namespace Ricochet::parts
