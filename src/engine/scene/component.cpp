/*
 * Moves a component through its life, running each hook at most once per change of state, and
 * hands routines and timed calls to the engine's runner. The flags decide whether a hook is due,
 * and Engine::Guard catches what it throws.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"
#include "engine/scene/routine_runner.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  // On a pending or hidden object only the flag changes; ActivateTree reads it later.
  if (!m_object || m_object->IsPending() || !m_object->ActiveInHierarchy()) return;
  if (enabled) {
    RunCreate();
    RunEnable();
  } else {
    RunDisable();
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!m_object->ActiveInHierarchy()) return 0;  // a hidden object runs no routines
  return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  GetEngine().Routines().Stop(id);
}
void Component::StopAllRoutines() {
  GetEngine().Routines().StopAll(*this);
}

void Component::Invoke(std::function<void()> fn, float seconds, float repeat) {
  GetEngine().Routines().Invoke(*this, std::move(fn), seconds, repeat);
}
void Component::CancelInvokes() {
  GetEngine().Routines().CancelInvokes(*this);
}
bool Component::IsInvoking() const {
  return GetEngine().Routines().IsInvoking(*this);
}

void Component::Destroy() {
  GetEngine().QueueDestroy(*this);
}

void Component::RunCreate() {
  if (m_created) return;
  // Each flag is set before its hook, so a hook that leads back here does not run twice and one
  // that throws is not retried.
  m_created = true;
  GetEngine().Guard("create", [this] { OnCreate(); });
}

void Component::RunEnable() {
  // The enabled flag is checked again because the create hook may just have disabled the
  // component.
  if (m_enableHookDone || !m_enabled || m_destroying) return;
  m_enableHookDone = true;
  GetEngine().Guard("enable", [this] { OnEnable(); });
}

void Component::RunDisable() {
  if (!m_enableHookDone) return;
  m_enableHookDone = false;
  GetEngine().Guard("disable", [this] { OnDisable(); });
}

void Component::RunStart() {
  if (m_started) return;
  m_started = true;
  GetEngine().Guard("start", [this] { OnStart(); });
}

void Component::RunDestroy() {
  // A component that was never created gets no destroy hook, and clearing the flag makes a second
  // call do nothing.
  if (!m_created) return;
  m_created = false;
  GetEngine().Guard("destroy", [this] { OnDestroy(); });
}

}  // namespace engine
