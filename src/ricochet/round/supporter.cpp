/*
 * Counts the uses of a pass-through cell and keeps its state across stores and restores. A ball's
 * contact reaches OnTrigger, which marks the cell triggered; DecreaseUses then counts a use and
 * fades the cell out at the limit.
 */
#include "ricochet/round/supporter.h"

#include "ricochet/round/ball.h"

namespace Ricochet {

bool Supporter::DecreaseUses() {
  m_userChecker.clear();
  // An untriggered cell isn't charged. With two uses, the first charged call returns true; the
  // second starts the fade and returns false.
  if (!IsTriggered || m_usedCount >= m_numberOfUses) return true;
  ++m_usedCount;
  if (m_usedCount >= m_numberOfUses) {
    FadeOut(0.5f, true);
    return false;
  }
  return true;
}

void Supporter::SetFieldPosition(std::int32_t x, std::int32_t y) {
  Cell::SetFieldPosition(x, y);
  m_usedCount = 0;
  IsTriggered = false;
  m_userChecker.clear();
  m_storedUserChecker.clear();
}

void Supporter::StoreCurrentState() {
  Cell::StoreCurrentState();
  m_storedTriggered = IsTriggered;
  m_storedUsedCount = m_usedCount;
  m_storedUserChecker = m_userChecker;
}

void Supporter::ResetoreState() {
  Cell::ResetoreState();
  IsTriggered = m_storedTriggered;
  m_usedCount = m_storedUsedCount;
  m_userChecker = m_storedUserChecker;
  m_storedUserChecker.clear();
}

void Supporter::OnDestroyed() {
  m_userChecker.clear();
  Cell::OnDestroyed();
}

void Supporter::OnTrigger(Ball& ball) {
  Cell::OnTrigger(ball);
  ActivateHitFx(true);
  if (!IsTriggered) {
    IsTriggered = true;
    if (m_immediatelyExtinction) OnDestroyed();
  }
  // The set holds a ball's id once, however often that ball passes.
  if (!m_continuous) m_userChecker.insert(ball.Id());
}

void Supporter::OnTriggerEnter(const engine::TriggerContact& contact) {
  if (!IsActive || !contact.other) return;
  if (Ball* ball = contact.other->Get<Ball>()) OnTrigger(*ball);
}

}  // namespace Ricochet
