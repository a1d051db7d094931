#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace snake_blocks {

// Keeps the two racers' length labels from covering each other: while the heads run close side by side, each
// label leans away from the other, and it comes back above its head once they part.
class CountsApart : public engine::Component {
 public:
  engine::Ref<engine::Object> first, second;  // the heads' "Count" children
  void OnLateUpdate() override;
};

}  // namespace snake_blocks
