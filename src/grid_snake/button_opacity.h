#pragma once
#include "engine/scene/component.h"

namespace grid_snake {

// An arrow button that turns half see-through while the snake is beneath it, so the snake stays visible.
class ButtonOpacity : public engine::Component {
 public:
  void OnUpdate() override;

 private:
  bool SnakeBeneath() const;
  bool m_faded = false;
};

}  // namespace grid_snake
