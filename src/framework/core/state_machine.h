#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace QIB {

// The base of every stateful Ricochet object: states registered by name with enter, update and leave
// callbacks, switched by name, each timed from its entry in scaled game seconds.
class StateMachine : public engine::Component {
 public:
  // Takes the seconds spent in the state; the result is ignored.
  using onUpdateState = std::function<bool(double)>;

  class State {
   public:
    explicit State(std::string name) : Name(std::move(name)) {}
    std::string Name;
    std::function<void()> m_enterCallback;
    onUpdateState m_updateCallback;
    std::function<void()> m_leaveCallback;
    double m_stateTime = 0;
  };

  // Registers a state; null (and no change) when the name is taken.
  State* AddState(const std::string& name, onUpdateState update = {}, std::function<void()> enter = {},
                  std::function<void()> leave = {});
  // Removes a state, leaving it first when current; false when unknown.
  bool RemoveState(const std::string& name);
  // Leaves the current state and enters the named one; the state current afterwards, or null when refused.
  State* SetState(const std::string& name);
  // True when the name is the last one set.
  bool IsState(std::string_view name) const { return m_curStateName == name; }
  State* CurState() const { return m_curState; }
  // The current state's name; empty when there is none.
  std::string CurStateName() const { return m_curState ? m_curState->Name : std::string(); }
  // The engine's scaled frame time, in seconds.
  float DeltaTime() const;
  void ResetStateTime() {
    if (m_curState) m_curState->m_stateTime = 0;
  }
  void PushState() {
    if (m_curState) m_statckTable.push_back(m_curState);
  }
  void PopState();
  void ClearStack() { m_statckTable.clear(); }

  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 protected:
  // Subclasses register their states here and call the base first.
  virtual void PreInitialize();
  virtual bool Initialize() {
    m_initialized = true;
    return true;
  }
  virtual void PostInitialize() {}

  std::map<std::string, std::unique_ptr<State>, std::less<>> m_stateTable;
  State* m_curState = nullptr;
  std::string m_curStateName;
  std::vector<State*> m_statckTable;
  bool m_initialized = false;
};

}  // namespace QIB
