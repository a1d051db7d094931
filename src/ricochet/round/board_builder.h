#pragma once
#include "engine/support/math.h"

namespace engine {
class Object;
class Camera;
}  // namespace engine

namespace Ricochet {

class BrickPlayBoard;

// Where the board stands and how it looks; the defaults fit a 720 x 1280 screen under a camera of size 7.
struct BoardSpec {
  engine::Vec2 position{0, 0.25f};  // world units, the board's centre
  float scale = 0.875f;             // the largest scale at which 9 slots and the walls fit at 9:16
};

// Builds the play field under parent: frame, walls, fail line, cell, ball and effect layers, the launcher
// with its barrel, guide and markers, and the touch area; fills the tuning values' layer masks.
BrickPlayBoard& BuildPlayBoard(engine::Object& parent, const BoardSpec& spec = {});

}  // namespace Ricochet
