#pragma once
#include <cstdint>

#include "engine/scene/component.h"

namespace Ricochet::Provider {

// What a cell's destruction yields.
enum class ProviderType : std::int32_t { Score = 0, Life = 1, Money = 2 };

// A declared yield of a cell; the board pays it out when the cell is destroyed in play.
class IProvider {
 public:
  virtual ~IProvider() = default;
  virtual ProviderType Type() const = 0;
  virtual std::int32_t Value() const = 0;
};

// Points, multiplied by the board's score per brick and the combo.
class Score : public engine::Component, public IProvider {
 public:
  std::int32_t m_score = 1;
  ProviderType Type() const override { return ProviderType::Score; }
  std::int32_t Value() const override { return m_score; }
};

// Extra balls, given to the launcher at the next phase.
class Life : public engine::Component, public IProvider {
 public:
  std::int32_t m_life = 1;
  ProviderType Type() const override { return ProviderType::Life; }
  std::int32_t Value() const override { return m_life; }
};

// Coins, paid at the end of the phase.
class Money : public engine::Component, public IProvider {
 public:
  std::int32_t m_value = 1;
  ProviderType Type() const override { return ProviderType::Money; }
  std::int32_t Value() const override { return m_value; }
};

}  // namespace Ricochet::Provider
