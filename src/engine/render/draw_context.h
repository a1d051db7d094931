#pragma once
#include "engine/input/viewport.h"

namespace platform {
class Renderer;
}

namespace engine {

// What a system draws with in one frame.
struct DrawContext {
  platform::Renderer& renderer;
  const Viewport& viewport;
};

}  // namespace engine
