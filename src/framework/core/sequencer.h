#pragma once
#include <deque>
#include <functional>

#include "engine/scene/component.h"

namespace QIB::Sys {

// Runs start-up steps one after another, first in first out; a step may finish at once or later.
class Sequencer : public engine::Component {
 public:
  // Called by a step when it has finished.
  using NextTriggerCallback = std::function<void()>;
  // A step: true when it finished at once, false when it will call the callback later.
  using Processor = std::function<bool(Sequencer&, NextTriggerCallback)>;

  // Sets the action run once when the queue has been worked off.
  void Initialize(std::function<void()> endCallback) { m_endCallback = std::move(endCallback); }
  // Appends a step; allowed while running, which takes it in turn.
  void AddProcessor(Processor processor) { m_processorList.push_back(std::move(processor)); }
  // Starts a run unless one is under way.
  void Run();
  // Marks the current step finished, as its completion callback does.
  void OnEndProcess() { m_hasCurrent = false; }
  bool IsRunning() const { return m_isRunning; }
  size_t QueuedSteps() const { return m_processorList.size(); }

 private:
  engine::Routine Process();

  std::deque<Processor> m_processorList;
  std::function<void()> m_endCallback;
  bool m_isRunning = false;
  bool m_hasCurrent = false;
  int m_stepToken = 0;  // tells a late callback of an earlier step from the current one's
};

}  // namespace QIB::Sys
