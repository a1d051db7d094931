#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Our own generator (xoshiro128** seeded through SplitMix64), so that a seed gives the same draws on
// every machine and library. Neighbouring seeds give unrelated sequences. Cheap to copy.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
  // Starts the sequence of that seed again.
  void Seed(std::uint64_t seed);
  // 32 uniformly random bits.
  std::uint32_t NextBits();
  // A whole number in [0, bound), without bias; 0 when bound is 0.
  std::uint32_t Below(std::uint32_t bound);

 private:
  std::array<std::uint32_t, 4> state_{};
};

// The engine's random source, handed to whatever draws; reseeded by InitState so a run repeats.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : generator_(seed) {}
  // Restarts the draws from seed.
  void InitState(std::int64_t seed) { generator_.Seed(static_cast<std::uint64_t>(seed)); }
  // A whole number in [min, max), max excluded; min when max <= min.
  int Range(int min, int max);
  // A decimal in [min, max], both ends included; the bounds may come in either order.
  float Range(float min, float max);
  // A decimal in [0, 1], both ends included.
  float Value();
  // 32 random bits, for other draws built on this source (GUIDs).
  std::uint32_t NextBits() { return generator_.NextBits(); }

 private:
  RandomGenerator generator_;
};

// A generator of its own, for code that makes one from a seed and draws from it alone.
class SeededRandom {
 public:
  explicit SeededRandom(std::int64_t seed) : generator_(static_cast<std::uint64_t>(seed)) {}
  // A whole number in [0, 2^31 - 1).
  int Next();
  // A whole number in [0, max); 0 when max <= 0.
  int Next(int max);
  // A whole number in [min, max); min when max <= min.
  int Next(int min, int max);
  // A decimal in [0, 1).
  double NextDouble();

 private:
  RandomGenerator generator_;
};

}  // namespace engine
