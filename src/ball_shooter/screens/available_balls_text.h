#pragma once
#include <string>

#include "ball_shooter/core/single_instance.h"
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace ball_shooter {

// The "x3" beside the launcher: it counts down as the volley fires, folds away with the last ball and
// unfolds with the next count once every ball is back.
class AvailableBallsText : public engine::Component, public SingleInstance<AvailableBallsText> {
 public:
  engine::Ref<engine::WorldText> text;
  engine::Vec2 originalScale;
  bool isHidden = false;
  std::string textToShow;
  float animationVelocity = 0.4f;  // scale per second

  // Folds the label away and unfolds it once the balls are back.
  void Hide();

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Routine Fold();
  engine::Routine Unfold();
  engine::RoutineId m_fold = 0;
};

}  // namespace ball_shooter
