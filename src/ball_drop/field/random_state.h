#pragma once
#include <cstdint>

namespace engine {
class Engine;
}

namespace ball_drop {

// Reseeds the engine's random source: seed -1 takes a fresh seed drawn from the source itself and the
// local clock, so a seeded run still repeats. The seed used.
std::uint32_t UpdateRandomState(engine::Engine& engine, std::int32_t seed);

}  // namespace ball_drop
