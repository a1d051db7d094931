/*
 * Ties an action to its cell, leaves it disabled at first and notes the cell's local position on
 * deployment.
 */
#include "ricochet/round/action.h"

#include "ricochet/round/cell.h"

namespace Ricochet::Action {

void Action::Initialize(Cell& owner) {
  m_owner = owner;
  SetEnabled(false);
}

void Action::OnDeployed() {
  if (Cell* owner = m_owner.Get()) m_deployedPosition = owner->GetTransform().LocalPosition();
}

}  // namespace Ricochet::Action
