/*
 * Keeps named states and moves between them: a switch runs the old state's leave callback, then
 * the new one's enter callback, and a late update advances the current state's clock and passes it
 * to the update callback. The table owns the states, while the current pointer and the stack only
 * borrow them, so a state must be out of both before it is destroyed.
 */
#include "framework/core/state_machine.h"

#include "engine/scene/engine.h"
#include "framework/core/log.h"

namespace QIB {

StateMachine::State* StateMachine::AddState(const std::string& name, onUpdateState update, std::function<void()> enter,
                                            std::function<void()> leave) {
  if (m_stateTable.count(name)) return nullptr;
  auto state = std::make_unique<State>(name);
  state->m_updateCallback = std::move(update);
  state->m_enterCallback = std::move(enter);
  state->m_leaveCallback = std::move(leave);
  State* added = state.get();
  m_stateTable.emplace(name, std::move(state));
  return added;
}

bool StateMachine::RemoveState(const std::string& name) {
  auto found = m_stateTable.find(name);
  if (found == m_stateTable.end()) return false;
  if (m_curState == found->second.get()) {
    State* leaving = m_curState;
    if (leaving->m_leaveCallback) leaving->m_leaveCallback();
    m_curState = nullptr;
  }
  // Removes duplicates too, since a state can be pushed more than once and PopState would
  // otherwise read a destroyed one.
  std::erase(m_statckTable, found->second.get());
  m_stateTable.erase(found);
  return true;
}

StateMachine::State* StateMachine::SetState(const std::string& name) {
  auto found = m_stateTable.find(name);
  if (found == m_stateTable.end()) {
    Log::Error("[" + Name() + "] Not registered state - " + name);
    return nullptr;
  }
  if (m_curState && m_curState->Name == name) {
    Log::Error("[" + Name() + "] Already set start - " + name);
    return nullptr;
  }
  if (m_curState) {
    State* leaving = m_curState;
    if (leaving->m_leaveCallback) leaving->m_leaveCallback();
    m_curState = nullptr;
  }
  Log::Trace("[" + Name() + "] Set state: " + name);
  // Name, pointer and zeroed time are set before the enter callback runs, so it already sees the
  // new state as current.
  m_curStateName = name;
  m_curState = found->second.get();
  m_curState->m_stateTime = 0;
  if (m_curState->m_enterCallback) {
    auto enter = m_curState->m_enterCallback;  // a copy: the callback may remove its own state
    enter();
  }
  // May differ from the named state, because the enter callback can itself switch or remove
  // states.
  return m_curState;
}

void StateMachine::PopState() {
  if (m_statckTable.empty()) return;
  State* top = m_statckTable.back();
  m_statckTable.pop_back();
  // Copied because the leave callback that SetState runs may remove the state that owns the
  // string.
  std::string name = top->Name;
  SetState(name);
}

float StateMachine::DeltaTime() const {
  return GetEngine().GetTime().deltaTime;
}

void StateMachine::PreInitialize() {
  Log::Trace("PreInitialize state machine.");
}

void StateMachine::OnCreate() {
  if (m_initialized) return;
  PreInitialize();
  if (Initialize()) PostInitialize();
}

void StateMachine::OnDisable() {
  m_curState = nullptr;  // forgotten without leaving; the name stays
}

void StateMachine::OnLateUpdate() {
  if (!m_curState) return;
  // Time is added before the call: at 0.02 s a frame, the first update receives 0.02 and the
  // second 0.04.
  m_curState->m_stateTime += static_cast<double>(DeltaTime());
  if (m_curState->m_updateCallback) {
    auto update = m_curState->m_updateCallback;
    update(m_curState->m_stateTime);
  }
}

}  // namespace QIB
