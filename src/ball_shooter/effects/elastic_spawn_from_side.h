#pragma once
#include "ball_shooter/effects/gui_effect.h"

namespace ball_shooter {

// Flings the element from a start point towards a far point, slowing as it nears it, then pulls it back,
// faster and faster, to its final place.
class ElasticSpawnFromSide : public GUIEffect {
 public:
  engine::Vec2 startPoint;
  float elasticPower = 100;
  engine::Vec2 pointToReachWhenResistanceEqualPower;
  float distanceToCover = 0;
  engine::Vec2 finalPosition;
  float returningPower = 4000;

  void Initialize() override;
  engine::Routine effect() override;
};

}  // namespace ball_shooter
