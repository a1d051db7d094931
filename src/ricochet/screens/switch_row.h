#pragma once
#include <functional>
#include <string>

#include "engine/scene/ref.h"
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

// The size of one option's row on a layer.
inline constexpr engine::Vec2 kOptionRow{460, 88};

// A switch of one of the game's options on a layer, calling the layer's handler with each change while the
// layer lives.
template <class L>
engine::Toggle& OptionSwitch(engine::Object& parent, L& layer, const char* name, const char* textId,
                             const hub_services::look::Place& place, void (L::*handler)(bool)) {
  engine::Ref<L> self(&layer);
  return SwitchRow(parent, name, textId, place, [self, handler](bool on) {
    if (L* live = self.Get()) (live->*handler)(on);
  });
}

}  // namespace Ricochet::parts
