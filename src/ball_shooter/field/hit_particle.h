#pragma once
#include "engine/scene/component.h"

namespace ball_shooter {

// The burst of a broken brick, in the brick's colour, gone after its lifetime.
class HitParticle : public engine::Component {
 public:
  float time = 0.8f;  // seconds

  void OnStart() override;
};

}  // namespace ball_shooter
