#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace snake_blocks {

// Beats between half and full size at random 0.2 to 0.4 s steps.
class Blink : public engine::Component {
 public:
  void OnStart() override;

 private:
  engine::Routine Beat();
};

// Stretches its object to span two edges: its height is their distance over basic_distance.
class BoxBody : public engine::Component {
 public:
  engine::Ref<engine::Object> topEdge, bottomEdge;
  float basic_distance = 1;
  float required_distance = 0;
  engine::Vec2 v{1, 1};
  void OnCreate() override { v = {1, 1}; }
  void OnUpdate() override;
};

// A background tile that jumps ahead once it is 9.5 below the camera.
class Slide : public engine::Component {
 public:
  engine::Ref<engine::Object> cam;
  void OnUpdate() override;
};

// Turns by angle degrees a second.
class Rotate : public engine::Component {
 public:
  float angle = 90;
  void OnUpdate() override;
};

}  // namespace snake_blocks
