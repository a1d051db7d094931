#pragma once
#include "engine/scene/component.h"

namespace snake_blocks {

// A block or wall of a row, standing on its slot: a row stretches it to its own height, and its sprite,
// collider and label follow.
class RowPiece : public engine::Component {
 public:
  float width = 0.9f;      // world units
  bool roundEnds = false;  // a wall: its ends are round, so a snake slides off them
  // Stands the piece height world units tall on its slot.
  void SetHeight(float height);
  float Height() const { return m_height; }

 private:
  float m_height = 0;
};

}  // namespace snake_blocks
