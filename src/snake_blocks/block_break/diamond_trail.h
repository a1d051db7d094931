#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace snake_blocks {

class SnakeMovement;

// Lays diamonds along the block-break field, one in a random column each time the head has climbed
// spacing, for as long as the run is in play (a continue included). They are the shop's only source.
class DiamondTrail : public engine::Component {
 public:
  engine::Ref<SnakeMovement> SM;
  const engine::Template* DiamondTemplate = nullptr;
  float spacing = 9;  // units climbed between diamonds
  float ahead = 11;   // how far above the head a diamond appears
  void OnUpdate() override;

 private:
  float m_nextHeight = 4;
};

}  // namespace snake_blocks
