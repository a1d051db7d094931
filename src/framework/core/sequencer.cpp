#include "framework/core/sequencer.h"

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace QIB::Sys {

void Sequencer::Run() {
  if (m_isRunning) return;
  m_isRunning = true;
  m_hasCurrent = false;
  StartRoutine(Process());
}

engine::Routine Sequencer::Process() {
  while (!m_processorList.empty()) {
    Processor step = std::move(m_processorList.front());
    m_processorList.pop_front();
    m_hasCurrent = true;
    int token = ++m_stepToken;
    engine::Ref<Sequencer> self(this);
    NextTriggerCallback next = [self, token] {
      if (Sequencer* sequencer = self.Get(); sequencer && sequencer->m_stepToken == token)
        sequencer->m_hasCurrent = false;
    };
    if (step && step(*this, next)) m_hasCurrent = false;
    if (!step) m_hasCurrent = false;
    while (m_hasCurrent) {
      engine::EndOfFrame frameEnd;
      co_await frameEnd;
    }
  }
  m_isRunning = false;
  // One frame end before the end callback, so that what the last step opened is in place first.
  engine::EndOfFrame frameEnd;
  co_await frameEnd;
  if (m_endCallback) m_endCallback();
}

}  // namespace QIB::Sys
