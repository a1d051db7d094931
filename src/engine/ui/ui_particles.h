#pragma once
#include "engine/ui/graphic.h"

namespace engine {

// Shows the particle system on its object among the interface, in tree order, in interface units: a burst
// over a panel rather than in the world beneath it. The system should run in local space, since its
// object may be placed after it has started. It never takes the pointer.
class UiParticles : public Graphic {
 public:
  UiParticles() { SetRaycastTarget(false); }
  void OnCreate() override;
  bool Hits(Vec2 /*local*/) const override { return false; }
  void Paint(const UiPaint& paint) override;
};

}  // namespace engine
