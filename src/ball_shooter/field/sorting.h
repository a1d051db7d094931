#pragma once
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace ball_shooter {

// Draws its object's label above the bricks.
class Sorting : public engine::Component {
 public:
  void OnStart() override {
    if (auto* drawable = GetObject().Get<engine::Drawable>()) drawable->SetSortingOrder(23);
  }
};

}  // namespace ball_shooter
