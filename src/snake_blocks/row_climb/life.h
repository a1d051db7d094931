#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace engine {
class WorldText;
}

namespace snake_blocks {

// A numbered block of the row-climb field: each counted hit takes one (all with the bomb), its colour
// runs from magenta at 12 and above to cyan near 1, and at 0 it bursts and its slot goes.
class Life : public engine::Component {
 public:
  int life_count = 0;
  engine::Ref<engine::WorldText> text_to_display;
  void damage();
  // The colour of a value: x = (12 - value) / 12, at least 0, gives (1 - x, x, 1).
  static engine::Color ColourOf(int value);
  void OnCreate() override;

 private:
  void Show();
};

}  // namespace snake_blocks
