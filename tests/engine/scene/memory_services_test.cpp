#include "engine/scene/memory_services.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

namespace engine {
namespace {

// Two runs on the same seed and start draw alike, and each keeps its preferences and its time to itself.
TEST(MemoryServices, EnginesOnThemRepeatFromTheSeedAndShareNothing) {
  constexpr std::int64_t kStart = 638'000'000'000'000'000;
  MemoryServices first(kStart, 5);
  MemoryServices second(kStart, 5);
  Engine one(first.MakeServices());
  Engine two(second.MakeServices());
  for (int draw = 0; draw < 8; ++draw)
    EXPECT_EQ(one.GetRandom().Range(0, 1000), two.GetRandom().Range(0, 1000)) << draw;

  one.Preferences().SetInt("best", 3);
  first.clock.Advance(2);
  EXPECT_EQ(first.store->GetInt("best", 0), 3);
  EXPECT_EQ(two.Preferences().GetInt("best", 0), 0);
  EXPECT_EQ(one.GetServices().clock->LocalTicks(), kStart + 20'000'000);
  EXPECT_EQ(two.GetServices().clock->LocalTicks(), kStart);
}

}  // namespace
}  // namespace engine
