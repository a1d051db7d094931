#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace ball_shooter {

// On a window taller than 9:16 the view opens above the field; the scores move down out of the top bar
// into the middle of that room, so the score stands over the bricks instead of a band of sky.
class ScoresAboveField : public engine::Component {
 public:
  engine::Ref<engine::Object> scores;  // the score and the best, centred in the top bar at 9:16
  float fieldTop = 4;                  // world height of the field's top edge

  void OnLateUpdate() override;
};

}  // namespace ball_shooter
