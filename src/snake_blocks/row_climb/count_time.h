#pragma once
#include "engine/scene/component.h"

namespace snake_blocks {

// The single variant's score: a clock that runs with the climb speed, twice as fast with double score
// or speed, and that raises the block value cap at 10, 25 and 50 s.
class CountTime : public engine::Component {
 public:
  float time = 0;  // seconds of score
  // One frame of the given seconds.
  void Advance(float frame);
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace snake_blocks
