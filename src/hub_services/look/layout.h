#pragma once
#include <string>
#include <string_view>

#include "engine/support/math.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace hub_services::look {

// Where an interface object sits in its parent: anchor and pivot as fractions of the parent's and its own
// size, position and size in interface units. stretch fills the parent, less inset on every side.
struct Place {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position{};
  engine::Vec2 size{100, 100};
  bool stretch = false;
  float inset = 0;
};

// A place stretched over the whole parent.
inline Place Fill(float inset = 0) {
  return {.stretch = true, .inset = inset};
}

// An empty interface object under parent, placed.
engine::Object& Node(engine::Object& parent, std::string name, const Place& place);
// Places an interface object again.
void Apply(engine::Object& object, const Place& place);
// A nine-sliced picture over the whole object, in the colour. With hit false, presses pass through it to
// what lies behind, as a ground that only shows should let them.
engine::Image& SlicedGround(engine::Object& object, std::string_view sprite, engine::Color colour, bool hit);

}  // namespace hub_services::look
