/*
 * Declares a ball-triggered cell with a use limit and a stored copy of its state for later
 * restoring.
 */
#pragma once
#include <set>

#include "engine/physics/contact.h"
#include "ricochet/round/cell.h"

namespace Ricochet {

// A cell that acts when a ball passes through it; it never stops the ball.
class Supporter : public Cell {
 public:
  std::int32_t m_numberOfUses = 1;
  // When true, the first trigger calls OnDestroyed, whatever the use count.
  bool m_immediatelyExtinction = false;
  // When false, the ids of the balls that pass are kept in m_userChecker until DecreaseUses or
  // another reset clears them.
  bool m_continuous = true;
  bool IsTriggered = false;

  bool DecreaseUses();
  std::int32_t UsedCount() const { return m_usedCount; }
  const std::set<std::int32_t>& UserChecker() const { return m_userChecker; }

  void SetFieldPosition(std::int32_t x, std::int32_t y) override;
  void StoreCurrentState() override;
  void ResetoreState() override;
  void OnDestroyed() override;
  void OnTrigger(Ball& ball) override;
  void OnTriggerEnter(const engine::TriggerContact& contact) override;

 private:
  std::int32_t m_usedCount = 0, m_storedUsedCount = 0;
  bool m_storedTriggered = false;
  std::set<std::int32_t> m_userChecker, m_storedUserChecker;
};

}  // namespace Ricochet
