#pragma once
#include <gtest/gtest.h>

#include "engine/animation/tween_system.h"
#include "engine/animation/tweens.h"
#include "engine/scene/engine.h"
#include "engine/scene/fixture.h"

namespace engine::testing {

// An engine with the tween system and one object, "Box", at the origin with scale 1.
class TweenFixture : public ::testing::Test, public EngineFixture {
 protected:
  TweenFixture() : tweens(engine.AddSystem<TweenSystem>()), box(engine.CreateObject("Box")) {
    engine.FlushCreated();
    Frames(1);
  }
  TweenSystem& tweens;
  Object& box;
};

}  // namespace engine::testing
