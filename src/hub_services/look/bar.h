#pragma once
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace hub_services::look {

struct BarSpec {
  std::string name = "Bar";
  engine::Color fill = palette::ricochet;
  engine::Color track = palette::night;
  float maximum = 100;
  float value = 0;
  Place place{.size = {420, 32}};
};

struct BarParts {
  engine::Object& root;
  engine::Slider& slider;  // shows the value; not a control
};

// A progress bar: a groove and a fill lit from above.
BarParts Bar(engine::Object& parent, const BarSpec& spec);

}  // namespace hub_services::look
