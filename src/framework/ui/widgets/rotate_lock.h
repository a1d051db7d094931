#pragma once
#include "engine/scene/component.h"

namespace QIB::UI::Helper {

// Keeps its object upright in the world, whatever its parents turn.
class RotateLock : public engine::Component {
 public:
  void OnLateUpdate() override { GetTransform().SetRotation(0); }
};

}  // namespace QIB::UI::Helper
