#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/engine.h"
#include "engine/support/random.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace engine {

// The services of a run that touches nothing of the machine: a preference store in memory, a clock that moves
// only when told and a seeded random source, so that the run repeats exactly. Whoever builds an engine on them
// keeps them first (a base or an earlier member), so that they outlive it.
struct MemoryServices {
  MemoryServices(std::int64_t localTicks, std::uint64_t seed) : clock(localTicks), random(seed) {}
  MemoryServices(const MemoryServices&) = delete;
  MemoryServices& operator=(const MemoryServices&) = delete;

  // What an engine is handed; the rest (host, assets, data folder) is the caller's to add.
  Services MakeServices() {
    Services services;
    services.clock = &clock;
    services.preferences = store.get();
    services.random = &random;
    return services;
  }

  std::unique_ptr<platform::PreferenceStore> store = platform::MakeMemoryPreferences();
  platform::ManualClock clock;
  Random random;
};

}  // namespace engine
