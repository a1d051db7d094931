#pragma once
#include <string>

#include "hub_services/look/layout.h"
#include "hub_services/look/palette.h"

namespace engine {
class Object;
class Text;
class Image;
}  // namespace engine

namespace hub_services::look {

struct PillSpec {
  std::string name = "Pill";
  std::string icon{};  // sprite path shown at the left end, such as "common/coin"
  std::string text{};
  engine::Color ground = palette::night;
  Place place{.size = {210, 64}};
};

struct PillParts {
  engine::Object& root;
  engine::Text& value;
  engine::Image* icon = nullptr;
};

// A counter: a pill with an icon at its left end and a value right-aligned.
PillParts Pill(engine::Object& parent, const PillSpec& spec);

struct BadgeSpec {
  std::string name = "RankBadge";
  std::string text{};
  engine::Color ground = palette::ricochet;
  Place place{.size = {72, 72}};
};

// A round badge with a number on it: the rank.
PillParts Badge(engine::Object& parent, const BadgeSpec& spec);

}  // namespace hub_services::look
