#pragma once
#include "engine/scene/component.h"
#include "engine/support/math.h"

namespace grid_snake {

// A deadly zone: a rectangle about its object, in world units, that the snake dies on entering.
class DetectPlayer : public engine::Component {
 public:
  engine::Vec2 size{1, 1};
  // Whether a world point lies inside the zone, edges included.
  bool Contains(engine::Vec2 world) const;
};

}  // namespace grid_snake
