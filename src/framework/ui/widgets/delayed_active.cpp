/*
 * Runs two countdowns in turn: the start delay, then an interval that is wound up again after each
 * target until the last allowed one is shown. Disabling hides the targets.
 */
#include "framework/ui/widgets/delayed_active.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace QIB::Helper {

void DelayedActive::HideAll() {
  for (auto& target : m_targetObjects)
    if (target) target->SetActive(false);
}

void DelayedActive::Activate(int limit) {
  HideAll();
  m_limit = limit;
  m_activeIndex = 0;
  m_delayTime = m_delayAtStart;
  // The interval also precedes the first target: a delay of 1 and an interval of 0.5 show targets
  // at about 1.5, 2 and 2.5 seconds.
  m_activeTime = m_interval;
}

void DelayedActive::OnEnable() {
  HideAll();
  if (m_autoActivate) Activate(-1);
}

void DelayedActive::OnDisable() {
  HideAll();
}

void DelayedActive::OnUpdate() {
  float step = GetEngine().GetTime().deltaTime;
  if (m_delayTime > 0) {
    m_delayTime = std::max(0.0f, m_delayTime - step);
    return;
  }
  if (m_activeTime <= 0) return;
  m_activeTime -= step;
  if (m_activeTime > 0) return;
  int count = static_cast<int>(m_targetObjects.size());
  int end = m_limit < 0 ? count : std::min(count, m_limit);
  if (m_activeIndex < end) {
    if (auto& target = m_targetObjects[static_cast<size_t>(m_activeIndex)]) target->SetActive(true);
    // An empty entry still uses up its turn.
    ++m_activeIndex;
  }
  m_activeTime = m_activeIndex < end ? m_interval : 0;
}

}  // namespace QIB::Helper
