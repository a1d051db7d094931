#pragma once
#include "engine/scene/component.h"

namespace ball_drop {

// Keeps the play screen's corner controls in the field's corners, or in the window's once a wide window
// leaves room for them beside the field: it sizes its object, centred and as tall as its parent, each frame.
class CornerFit : public engine::Component {
 public:
  void OnEnable() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace ball_drop
