#pragma once
#include "engine/scene/component.h"

namespace engine {
class WorldText;
}

namespace ball_shooter {

// A "+1" that rises and fades where a pick-up was taken.
class PopUpText : public engine::Component {
 public:
  float destroyTime = 0.8f;     // seconds from its first frame
  float fadeVelocity = 2;       // share of the way to clear a second
  float moveUpVelocity = 0.5f;  // units per second
  engine::Ref<engine::WorldText> textMesh;

  void OnStart() override;
  void OnUpdate() override;
};

// An extra ball taken.
class BallPlus1 : public PopUpText {};
// A coin taken.
class CoinPlus1 : public PopUpText {};

}  // namespace ball_shooter
