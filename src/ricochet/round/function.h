#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Ricochet {
class Cell;
class Ball;
class Destroyable;
class BrickPlayBoard;
}  // namespace Ricochet

namespace Ricochet::Function {

enum class EffectiveRange : std::int32_t { None = 0, Horizontal = 1, Vertical = 2, Cross = 3, Range = 4 };

// A cell's reaction to a ball passing through it, or to its own destruction in play.
class Function : public engine::Component {
 public:
  virtual void Initialize(Cell& owner) { m_owner = owner; }
  virtual void OnTrigger(BrickPlayBoard& /*playBoard*/, Ball& /*ball*/) {}
  virtual void OnInvalidated() {}
  Cell* Owner() const { return m_owner.Get(); }

  // Range queries: each appends the destroyables met (never the owner) and returns how many.
  std::int32_t GetDestroyableOnHorizontal(std::vector<Destroyable*>& list) const;
  std::int32_t GetDestroayableOnVertical(std::vector<Destroyable*>& list) const;
  std::int32_t GetDestroyableOnCross(std::vector<Destroyable*>& list) const;
  // A square of size world units centred on the function.
  std::int32_t GetDestroyableInBoxedRange(float size, std::vector<Destroyable*>& list) const;
  std::int32_t GetDestroyable(EffectiveRange range, std::vector<Destroyable*>& list) const;

 protected:
  std::int32_t CastBothWays(engine::Vec2 direction, std::vector<Destroyable*>& list) const;
  engine::Ref<Cell> m_owner;
};

}  // namespace Ricochet::Function
