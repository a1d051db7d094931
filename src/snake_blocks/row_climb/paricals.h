#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/support/math.h"

namespace snake_blocks {

// The row-climb field's two bursts: a block breaking, and a segment lost in the snake's colour.
class Paricals : public engine::Component {
 public:
  static Paricals* me();
  const engine::Template* particals = nullptr;  // block break, removed after 0.7 s
  const engine::Template* hit = nullptr;        // segment loss, removed after 0.4 s
  void PlayParticals(float x, float y);
  void PlayHit(float x, float y, engine::Color colour);
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Play(const engine::Template* recipe, engine::Vec2 at, float seconds, const engine::Color* colour);
};

}  // namespace snake_blocks
