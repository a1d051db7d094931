#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/support/math.h"

namespace home {

// The title and the game cards, two to a row, over the object's rect. On a screen taller than 9:16 the cards
// grow, up to the height at which their pictures fill their width, and what room is left is shared out
// above, between and below the rows, so no band of the screen stands empty.
class CardGrid : public engine::Component {
 public:
  engine::Ref<engine::Object> title;
  std::vector<engine::Ref<engine::Object>> cards;
  engine::Vec2 cardSize{324, 236};  // the least size, which a 9:16 screen shows
  float tallestCard = 292;
  float gap = 18;
  float titleHeight = 96;  // from the title's top to the first row

  struct Placement {
    float top = 0;  // of the title, down from the rect's top
    float cardHeight = 0;
    float rowPitch = 0;  // from one row's top to the next
  };
  // Where the rows go in a rect this tall.
  Placement Fit(float height) const;

  void OnStart() override { Arrange(); }
  void OnLateUpdate() override { Arrange(); }

 private:
  void Arrange();
  float m_laidOutFor = -1;
};

}  // namespace home
