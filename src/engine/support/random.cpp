#include "engine/support/random.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

// A whole number in [min, max) drawn from the generator; min when the range is empty.
int RangeOf(RandomGenerator& generator, int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(generator.Below(span)));
}

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
  // SplitMix64 spreads every bit of the seed over the whole state, so seeds 1 and 2 start far apart.
  for (size_t i = 0; i < state_.size(); i += 2) {
    std::uint64_t word = SplitMix64(seed);
    state_[i] = static_cast<std::uint32_t>(word);
    state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
  }
  if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;  // The all-zero state never leaves zero.
}

std::uint32_t RandomGenerator::NextBits() {
  std::uint32_t result = Rotl(state_[1] * 5, 7) * 9;
  std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

std::uint32_t RandomGenerator::Below(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Lemire's multiply-and-reject: unbiased, and rarely draws twice.
  std::uint64_t product = std::uint64_t{NextBits()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{NextBits()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int max) {
  return RangeOf(generator_, min, max);
}

float Random::Range(float min, float max) {
  float value = min + (max - min) * Value();
  // Rounding may step just past an end; the range is closed, so keep it inside.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  constexpr float kSteps = 16777215.0f;  // 2^24 - 1, so that both 0 and 1 can come out exactly.
  return static_cast<float>(generator_.NextBits() >> 8) / kSteps;
}

int SeededRandom::Next() {
  return static_cast<int>(generator_.Below(0x7fffffffu));
}

int SeededRandom::Next(int max) {
  return max <= 0 ? 0 : RangeOf(generator_, 0, max);
}

int SeededRandom::Next(int min, int max) {
  return RangeOf(generator_, min, max);
}

double SeededRandom::NextDouble() {
  // 53 random bits over 2^53: every result is exact and below 1.
  std::uint64_t bits = (std::uint64_t{generator_.NextBits()} << 21) ^ (generator_.NextBits() >> 11);
  return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

}  // namespace engine
