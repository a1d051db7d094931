#pragma once
#include "engine/scene/component.h"

namespace Ricochet {

// An effect taken from the object pool: it plays its particles when shown and goes back to the pool once
// they are done, so effects cost nothing to make during play.
class PooledEffect : public engine::Component {
 public:
  float m_lifetime = 1.0f;  // seconds of game time before it returns
  void OnEnable() override;

 private:
  engine::Routine ReturnLater();
};

}  // namespace Ricochet
