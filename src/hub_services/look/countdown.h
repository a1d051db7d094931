#pragma once
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace engine {
class Object;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace hub_services::look {

struct CountdownSpec {
  std::string name = "Countdown";
  std::string seconds{};  // the figure first shown in the ring's middle; empty: the ring alone
  engine::Color fill = palette::alert;
  engine::Color groove = palette::night;  // what the ring empties into
  Place place{.size = {150, 150}};
};

struct CountdownParts {
  engine::Object& root;
  engine::Slider& left;  // the share of the time left, 0 to 1, shown as the ring's fill; not a control
  engine::Image& ring;
  engine::Text* seconds = nullptr;
};

// The time an offer has left: a ring that empties round from the top into a dark groove, with the whole
// seconds in its middle when the offer counts them.
CountdownParts Countdown(engine::Object& parent, const CountdownSpec& spec);

}  // namespace hub_services::look
