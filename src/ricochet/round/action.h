#pragma once
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Ricochet {
class Cell;
}

namespace Ricochet::Action {

// A component that animates its cell on its own; enabled only while the cell is active.
class Action : public engine::Component {
 public:
  virtual void Initialize(Cell& owner);
  virtual void OnDeployed();
  virtual void OnScrollDown() {}
  virtual void StoreCurrentState() {}
  virtual void ResetoreState() {}
  Cell* Owner() const { return m_owner.Get(); }

 protected:
  engine::Ref<Cell> m_owner;
  engine::Vec2 m_deployedPosition;
};

}  // namespace Ricochet::Action
