/*
 * Reseeds the engine's random source; for seed -1 the GUID text is drawn from that source before
 * it is reset, so its earlier state feeds the new seed.
 */
#include "ball_drop/field/random_state.h"

#include <cstdlib>

#include "engine/scene/engine.h"
#include "engine/support/guid.h"
#include "engine/support/random.h"
#include "platform/clock.h"

namespace ball_drop {

std::uint32_t UpdateRandomState(engine::Engine& engine, std::int32_t seed) {
  engine::Random& random = engine.GetRandom();
  std::uint32_t chosen = static_cast<std::uint32_t>(seed);
  if (seed == -1) {
    std::int64_t hash = engine::GuidHash(engine::NewGuidText(random));
    platform::Clock* clock = engine.GetServices().clock;
    // Ticks of 12345678 add 345678 / 100 = 3456; without a clock nothing is added.
    std::int64_t ticks = clock ? clock->LocalTicks() : 0;
    // The sum wraps, as the seed is 32 bits.
    chosen = static_cast<std::uint32_t>(std::llabs(hash)) + static_cast<std::uint32_t>((ticks % 1000000) / 100);
  }
  random.InitState(chosen);
  return chosen;
}

}  // namespace ball_drop
